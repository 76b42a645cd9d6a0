#include "core/window/colour_face.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace kronvik {
namespace {

constexpr uint32_t kRed = 0x000000FF;

std::map<std::pair<int, int>, uint32_t> Paint(const std::vector<ColouredSpan>& face) {
  std::map<std::pair<int, int>, uint32_t> pixels;
  for (const ColouredSpan& run : face)
    for (int x = run.span.left; x < run.span.right; ++x)
      EXPECT_TRUE(pixels.emplace(std::make_pair(x, run.span.y), run.colour).second)
          << "painted twice: " << x << "," << run.span.y;
  return pixels;
}

TEST(ColourFace, RingsShadeFromBlackInFifteenthsOfEachByte) {
  EXPECT_EQ(RingColour(kRed, 0), 0u);
  EXPECT_EQ(RingColour(kRed, 1), 17u);
  EXPECT_EQ(RingColour(kRed, 13), 221u);
  // Red lowest, then green, then blue; each byte on its own.
  EXPECT_EQ(RingColour(0x00FF8040, 7),
            (0xFFu * 7 / 15) << 16 | (0x80u * 7 / 15) << 8 | 0x40 * 7 / 15);
}

TEST(ColourFace, RedFaceHasADarkRimAndTheFullColourInside) {
  const auto pixels = Paint(ColourFaceSpans(224, 224, kRed, 100));
  // Along the middle row from the left edge: one pixel per ring, then the colour.
  for (int ring = 0; ring < kColourFaceRings; ++ring)
    EXPECT_EQ(pixels.at({ring, 112}), RingColour(kRed, ring)) << ring;
  EXPECT_EQ(pixels.at({14, 112}), kRed);
  EXPECT_EQ(pixels.at({112, 112}), kRed);
  // Right and bottom edges are exclusive: the last column is the outer ring.
  EXPECT_EQ(pixels.at({223, 112}), 0u);
  EXPECT_EQ(pixels.at({112, 223}), 0u);
  EXPECT_EQ(pixels.count({224, 112}), 0u);
  // The corners lie outside the round face and stay untouched.
  EXPECT_EQ(pixels.count({0, 0}), 0u);
  EXPECT_EQ(pixels.count({223, 223}), 0u);
}

TEST(ColourFace, SquareFaceCoversThePictureAndItsRimIsFramed) {
  const auto pixels = Paint(ColourFaceSpans(40, 30, kRed, 0));
  EXPECT_EQ(pixels.size(), 40u * 30u);
  EXPECT_EQ(pixels.at({0, 0}), 0u);
  EXPECT_EQ(pixels.at({5, 20}), RingColour(kRed, 5));
  EXPECT_EQ(pixels.at({20, 15}), kRed);
}

}  // namespace
}  // namespace kronvik
