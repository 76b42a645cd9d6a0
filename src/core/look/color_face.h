#pragma once

#include <cstdint>
#include <vector>

#include "core/look/shape_spans.h"

namespace kronvik {

// A run of pixels and the colour value (0x00BBGGRR) it is painted in.
struct ColoredSpan {
  PixelSpan span;
  uint32_t color = 0;
  bool operator==(const ColoredSpan&) const = default;
};

inline constexpr int kColorFaceRings = 14;

// The colour of rim ring `ring` (0 outermost) of a face in `colour`: black at the edge,
// shading towards the colour in fifteenths.
uint32_t RingColor(uint32_t color, int ring);

// The colour face of a width x height picture: a rounded rectangle from (0, 0) whose rim
// of fourteen one-pixel rings shades from black to 13/15 of the colour, the full colour
// inside. Each ring follows the outline of the rounded rectangle inset by its number, with
// the same corner ellipse. The runs do not overlap; pixels outside the face are not touched.
std::vector<ColoredSpan> ColorFaceSpans(int width, int height, uint32_t color, int rounding);

}  // namespace kronvik
