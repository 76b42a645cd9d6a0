#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kronvik {

// The samples of a PCM WAVE file (8 or 16 bits, any number of channels) as 16-bit mono at
// output_rate, so that sounds of every rate play through one output. Nothing for a file that
// is not such a WAVE file.
std::optional<std::vector<int16_t>> DecodeWave(std::string_view bytes, int output_rate);

}  // namespace kronvik
