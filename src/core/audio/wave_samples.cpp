/*
 * Turns the bytes of a WAVE file into 16-bit mono samples at a requested rate. The decoder walks
 * the chunks, remembers the format chunk and, at the data chunk, passes the body through the
 * mix-down and then the interpolation. The format has to come before the data, because the sample
 * and frame sizes are taken from it.
 */
#include "core/audio/wave_samples.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kronvik {
namespace {

constexpr uint16_t kPcm = 1;

// Bytes 0x44 0xAC give 0xAC44, which is 44100. The step through uint8_t keeps a negative char from
// spreading its sign into the higher bits. The caller makes sure that the range lies within the
// bytes and spans at most four.
uint32_t Little(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
  return value;
}

struct Format {
  uint32_t rate = 0;
  uint16_t channels = 0;
  uint16_t bits = 0;
};

// The file's own samples, mixed down to one channel.
std::vector<int16_t> MonoSamples(std::string_view data, const Format& format) {
  const size_t sample_size = format.bits / 8;
  const size_t frame_size = sample_size * format.channels;
  std::vector<int16_t> samples;
  samples.reserve(data.size() / frame_size);
  // An incomplete frame at the end is dropped: 10 bytes in frames of 4 give 2 samples.
  for (size_t frame = 0; frame + frame_size <= data.size(); frame += frame_size) {
    int32_t sum = 0;
    for (size_t channel = 0; channel < format.channels; ++channel) {
      const size_t at = frame + channel * sample_size;
      // 8-bit samples are unsigned around 128, 16-bit ones signed.
      sum += sample_size == 1 ? (int32_t(uint8_t(data[at])) - 128) * 256
                              : int16_t(Little(data, at, 2));
    }
    samples.push_back(static_cast<int16_t>(sum / format.channels));
  }
  return samples;
}

// Linear interpolation to the output rate; the length in time stays.
std::vector<int16_t> Resample(const std::vector<int16_t>& in, uint32_t in_rate, int out_rate) {
  if (in.empty() || in_rate == static_cast<uint32_t>(out_rate)) return in;
  // Input samples per output sample: 22050 to 44100 gives 0.5, so 100 samples become 200.
  const double step = static_cast<double>(in_rate) / out_rate;
  const auto count = static_cast<size_t>(std::lround(in.size() / step));
  std::vector<int16_t> out(count);
  for (size_t i = 0; i < count; ++i) {
    const double position = i * step;
    const auto index = static_cast<size_t>(position);
    const double weight = position - index;
    // Past the last sample there is no neighbour to blend with, so the last one is held.
    const int16_t next = index + 1 < in.size() ? in[index + 1] : in.back();
    out[i] = static_cast<int16_t>(
        std::lround(in[std::min(index, in.size() - 1)] * (1 - weight) + next * weight));
  }
  return out;
}

}  // namespace

std::optional<std::vector<int16_t>> DecodeWave(std::string_view bytes, int output_rate) {
  if (output_rate <= 0 || bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" ||
      bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  std::optional<Format> format;
  // Chunks follow one another, each padded to an even length.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = Little(bytes, at + 4, 4);
    // substr cuts a size that runs past the end, so a truncated data chunk still yields the
    // samples that are there.
    const std::string_view body = bytes.substr(at + 8, size);
    if (id == "fmt " && body.size() >= 16) {
      format =
          Format{Little(body, 4, 4), uint16_t(Little(body, 2, 2)), uint16_t(Little(body, 14, 2))};
      if (Little(body, 0, 2) != kPcm || format->rate == 0 || format->channels == 0 ||
          (format->bits != 8 && format->bits != 16)) {
        return std::nullopt;
      }
    } else if (id == "data" && format) {
      return Resample(MonoSamples(body, *format), format->rate, output_rate);
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace kronvik
