/*
 * Builds small WAVE files in memory and checks that the decoder turns them into 16-bit mono
 * samples at the requested rate, or gives nothing for input it can't use.
 */
#include "core/audio/wave_samples.h"

#include <gtest/gtest.h>

#include <string>

namespace kronvik {
namespace {

// Lowest byte first, as RIFF stores numbers: 1000 in two bytes becomes E8 03.
std::string Little(uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// A WAVE file with an extra chunk before the data, as some tools write them.
std::string Wave(uint32_t rate, uint16_t channels, uint16_t bits, const std::string& data,
                 uint16_t format_tag = 1) {
  const std::string format = Little(format_tag, 2) + Little(channels, 2) + Little(rate, 4) +
                             Little(rate * channels * bits / 8, 4) +
                             Little(channels * bits / 8, 2) + Little(bits, 2);
  // The LIST chunk declares 3 bytes but takes 4, as RIFF pads chunks to even length; a reader that
  // skips only 3 misses the data chunk.
  const std::string body = "WAVE" + std::string("fmt ") + Little(16, 4) + format + "LIST" +
                           Little(3, 4) + "abc" + '\0' + "data" + Little(data.size(), 4) + data;
  return "RIFF" + Little(body.size(), 4) + body;
}

TEST(DecodeWave, EightAndSixteenBitSamplesBecomeSixteenBitMono) {
  // 8-bit samples are unsigned around 128, so 0x80 is silence; the explicit length 3 keeps the
  // zero byte in the string.
  EXPECT_EQ(DecodeWave(Wave(8000, 1, 8, std::string("\x80\xFF\x00", 3)), 8000),
            (std::vector<int16_t>{0, 127 * 256, -128 * 256}));
  // Each frame averages its two channels: (1000 + 3000) / 2 = 2000.
  const std::string stereo =
      Little(1000, 2) + Little(3000, 2) + Little(uint16_t(-500), 2) + Little(uint16_t(-1500), 2);
  EXPECT_EQ(DecodeWave(Wave(8000, 2, 16, stereo), 8000), (std::vector<int16_t>{2000, -1000}));
}

TEST(DecodeWave, OtherRatesKeepTheirLengthInTime) {
  // Output samples fall at source positions 0, 0.5, 1 and 1.5: the second is interpolated, the
  // last repeats the final sample.
  EXPECT_EQ(DecodeWave(Wave(4000, 1, 16, Little(0, 2) + Little(1000, 2)), 8000),
            (std::vector<int16_t>{0, 500, 1000, 1000}));
  // The program's sounds: 0.19 s at 11 025 Hz and 0.08 s at 22 254 Hz, played at 48 kHz.
  struct Row {
    uint32_t rate;
    size_t frames;
  };
  for (const Row row : {Row{11025, 2095}, Row{22254, 1780}}) {
    const auto samples = DecodeWave(Wave(row.rate, 1, 8, std::string(row.frames, '\x80')), 48000);
    ASSERT_TRUE(samples);
    // Allows one output sample of rounding: 2095 frames at 11025 Hz make 9121.09 samples, so 9121
    // and 9122 both pass.
    EXPECT_NEAR(samples->size() / 48000.0, double(row.frames) / row.rate, 1.0 / 48000);
  }
}

TEST(DecodeWave, AnythingElseGivesNothing) {
  const std::string good = Wave(8000, 1, 8, "\x80");
  // The cut at 30 bytes falls inside the format fields, which span bytes 20 to 35.
  for (const std::string& bytes :
       {std::string(), std::string("RIFF"), good.substr(0, 30), "RIFX" + good.substr(4),
        Wave(8000, 1, 8, "\x80", 3), Wave(8000, 1, 24, "\x80\x80\x80"), Wave(0, 1, 8, "\x80")}) {
    EXPECT_EQ(DecodeWave(bytes, 8000), std::nullopt);
  }
}

}  // namespace
}  // namespace kronvik
