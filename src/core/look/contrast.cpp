/*
 * Measures how far two colours stand apart in lightness and shifts an ink towards white or black
 * until it is legible on its ground. ReadableInk picks the end of the scale, steps through the
 * mixes and measures each with ContrastRatio, which compares the luminances.
 */
#include "core/look/contrast.h"

#include <algorithm>
#include <cmath>

namespace kronvik {
namespace {

constexpr int kMixSteps = 32;

double LinearChannel(uint32_t byte) {
  const double value = byte / 255.0;
  // Undoes the sRGB gamma, as the luminance weights hold for linear light only.
  return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t color) {
  return 0.2126 * LinearChannel(color & 0xFF) + 0.7152 * LinearChannel((color >> 8) & 0xFF) +
         0.0722 * LinearChannel((color >> 16) & 0xFF);
}

// `color` moved `step` of kMixSteps of the way towards `target`.
uint32_t Mix(uint32_t color, uint32_t target, int step) {
  uint32_t mixed = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int from = static_cast<int>((color >> shift) & 0xFF);
    const int to = static_cast<int>((target >> shift) & 0xFF);
    // The difference is signed, so darkening works too: 200 towards 0 at step 8 gives 200 - 1600 /
    // 32 = 150.
    mixed |= static_cast<uint32_t>(from + (to - from) * step / kMixSteps) << shift;
  }
  return mixed;
}

}  // namespace

double ContrastRatio(uint32_t first, uint32_t second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  // The order of the arguments does not matter, and 0.05 keeps the divisor above zero on black:
  // 1.05 / 0.05 = 21 for white on black.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

uint32_t ReadableInk(uint32_t ink, uint32_t ground, double least) {
  constexpr uint32_t kWhite = 0xFFFFFF;
  constexpr uint32_t kBlack = 0x000000;
  const uint32_t target =
      ContrastRatio(kWhite, ground) >= ContrastRatio(kBlack, ground) ? kWhite : kBlack;
  // Step 0 is the ink itself, so one that already stands out keeps its colour. When no step
  // reaches `least`, the plain target is returned even if it falls short as well.
  for (int step = 0; step < kMixSteps; ++step) {
    const uint32_t mixed = Mix(ink, target, step);
    if (ContrastRatio(mixed, ground) >= least) return mixed;
  }
  return target;
}

}  // namespace kronvik
