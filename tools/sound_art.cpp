// Writes the five short WAVE sounds into the folder given as the only argument.
// Each has the rate, sample size, channel count and length the program plays.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

// One row fixes both the header and the samples of a file. Render writes 8-bit samples when bits
// is 8 and 16-bit ones otherwise.
struct Sound {
  const char* file;
  uint32_t rate;
  uint16_t bits;
  double seconds;
  double start_hz;  // a short sweep from start_hz to end_hz
  double end_hz;
};

constexpr Sound kSounds[] = {
    {"start.wav", 11025, 8, 0.19, 880, 1320}, {"stop.wav", 22050, 8, 0.03, 1760, 1760},
    {"lap.wav", 22254, 8, 0.08, 1320, 1320},  {"reset.wav", 22050, 8, 0.24, 1320, 660},
    {"cdown.wav", 22050, 16, 0.14, 990, 990},
};

// WAVE numbers are little-endian, so the low byte goes first whatever the host's order.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

// Copies exactly four characters and leaves out the terminating zero.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::vector<uint8_t> Render(const Sound& sound) {
  const auto frames = static_cast<uint32_t>(std::lround(sound.rate * sound.seconds));
  const uint16_t bytes_per_sample = sound.bits / 8;
  const uint32_t data_size = frames * bytes_per_sample;

  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. For cdown.wav, 3087 frames of 2 bytes give 6174, so 6210 is
  // written.
  Put32(out, 36 + data_size);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, sound.rate);
  Put32(out, sound.rate * bytes_per_sample);
  Put16(out, bytes_per_sample);
  Put16(out, sound.bits);
  PutTag(out, "data");
  Put32(out, data_size);

  double phase = 0;
  for (uint32_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / frames;
    const double hz = sound.start_hz + (sound.end_hz - sound.start_hz) * t;
    // Adding up the phase step by step keeps the wave unbroken while hz changes.
    phase += 2 * std::numbers::pi * hz / sound.rate;
    // Volume rises over the first twentieth and falls over the last; at t = 0.025 it is half.
    const double envelope = std::min(1.0, std::min(t, 1 - t) * 20);  // no clicks at the ends
    const double sample = 0.6 * envelope * std::sin(phase);
    if (sound.bits == 8) {
      // 8-bit WAVE samples are unsigned with silence at 128, so the 0.6 peak stays within 52 to
      // 204.
      out.push_back(static_cast<uint8_t>(std::lround(128 + 127 * sample)));
    } else {
      // 16-bit samples are signed around 0; the second cast keeps their bits for Put16.
      Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767 * sample))));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  for (const Sound& sound : kSounds) {
    const std::string path = std::string(argv[1]) + "/" + sound.file;
    const std::vector<uint8_t> bytes = Render(sound);
    FILE* file = std::fopen(path.c_str(), "wb");
    // Buffered bytes may fail to reach the disk only at fclose, so its result counts too. The
    // first failure ends the run.
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
