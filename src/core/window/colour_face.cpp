/*
 * Builds a rounded rectangle as coloured pixel spans, with rings that start black at the edge and
 * brighten inwards around an interior in the full colour.
 */
#include "core/window/colour_face.h"

namespace kronvik {
namespace {

// Scales one 8-bit channel by ring/15 and leaves it in its place, rounding down: 200 at ring 3
// gives 600 / 15 = 40.
uint32_t Scaled(uint32_t colour, int shift, int ring) {
  return ((colour >> shift & 0xFF) * static_cast<uint32_t>(ring) / 15) << shift;
}

}  // namespace

uint32_t RingColour(uint32_t colour, int ring) {
  return Scaled(colour, 0, ring) | Scaled(colour, 8, ring) | Scaled(colour, 16, ring);
}

std::vector<ColouredSpan> ColourFaceSpans(int width, int height, uint32_t colour, int rounding) {
  const int ellipse_width = RoundingExtent(width, rounding);
  const int ellipse_height = RoundingExtent(height, rounding);
  const auto inset = [&](int k) {
    return RoundRectSpans(k, k, width - k, height - k, ellipse_width, ellipse_height);
  };
  std::vector<ColouredSpan> face;
  ShapeSpans outer = inset(0);
  for (int ring = 0; ring < kColourFaceRings; ++ring) {
    ShapeSpans inner = inset(ring + 1);
    for (const PixelSpan& span : SubtractSpans(outer, inner))
      face.push_back({span, RingColour(colour, ring)});
    // The inner shape becomes the next ring's outer one; after the last ring it is the interior
    // that is still to be filled.
    outer = std::move(inner);
  }
  for (const PixelSpan& span : outer) face.push_back({span, colour & 0x00FFFFFF});
  return face;
}

}  // namespace kronvik
