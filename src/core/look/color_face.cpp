/*
 * Paints a shaded rounded face as coloured pixel runs, working inwards: each ring is the current
 * outline minus the next smaller one, and what remains gets the full colour.
 */
#include "core/look/color_face.h"

namespace kronvik {
namespace {

uint32_t Scaled(uint32_t color, int shift, int ring) {
  // Multiplies before dividing to keep precision: 255 at ring 7 gives 1785 / 15 = 119.
  return ((color >> shift & 0xFF) * static_cast<uint32_t>(ring) / 15) << shift;
}

}  // namespace

uint32_t RingColor(uint32_t color, int ring) {
  return Scaled(color, 0, ring) | Scaled(color, 8, ring) | Scaled(color, 16, ring);
}

std::vector<ColoredSpan> ColorFaceSpans(int width, int height, uint32_t color, int rounding) {
  const int ellipse_width = RoundingExtent(width, rounding);
  const int ellipse_height = RoundingExtent(height, rounding);
  const auto inset = [&](int k) {
    return RoundRectSpans(k, k, width - k, height - k, ellipse_width, ellipse_height);
  };
  std::vector<ColoredSpan> face;
  ShapeSpans outer = inset(0);
  for (int ring = 0; ring < kColorFaceRings; ++ring) {
    ShapeSpans inner = inset(ring + 1);
    for (const PixelSpan& span : SubtractSpans(outer, inner))
      face.push_back({span, RingColor(color, ring)});
    // The inner outline becomes the next ring's outer one, so rings meet without gap or overlap.
    outer = std::move(inner);
  }
  for (const PixelSpan& span : outer) face.push_back({span, color & 0x00FFFFFF});
  return face;
}

}  // namespace kronvik
