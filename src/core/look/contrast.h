#pragma once

#include <cstdint>

namespace kronvik {

// The least contrast a text needs against what lies behind it to be read with ease (WCAG AA).
inline constexpr double kReadableTextContrast = 4.5;

// How far apart two colour values (0x00BBGGRR) are in lightness: their contrast ratio as WCAG
// defines it, from 1 (the same) to 21 (black and white).
double ContrastRatio(uint32_t first, uint32_t second);

// `ink` where it stands out from `ground` by at least `least`; otherwise `ink` mixed towards
// white or black (whichever leaves more room on that ground) just far enough to.
uint32_t ReadableInk(uint32_t ink, uint32_t ground, double least);

}  // namespace kronvik
