#include "core/look/color_face.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace kronvik {
namespace {

constexpr uint32_t kRed = 0x000000FF;

std::map<std::pair<int, int>, uint32_t> Paint(const std::vector<ColoredSpan>& face) {
  std::map<std::pair<int, int>, uint32_t> pixels;
  for (const ColoredSpan& run : face)
    for (int x = run.span.left; x < run.span.right; ++x)
      EXPECT_TRUE(pixels.emplace(std::make_pair(x, run.span.y), run.color).second)
          << "painted twice: " << x << "," << run.span.y;
  return pixels;
}

TEST(ColorFace, RingsShadeFromBlackInFifteenthsOfEachByte) {
  EXPECT_EQ(RingColor(kRed, 0), 0u);
  EXPECT_EQ(RingColor(kRed, 1), 17u);
  EXPECT_EQ(RingColor(kRed, 13), 221u);
  // Red lowest, then green, then blue; each byte on its own.
  EXPECT_EQ(RingColor(0x00FF8040, 7),
            (0xFFu * 7 / 15) << 16 | (0x80u * 7 / 15) << 8 | 0x40 * 7 / 15);
}

TEST(ColorFace, RedFaceHasADarkRimAndTheFullColorInside) {
  const auto pixels = Paint(ColorFaceSpans(224, 224, kRed, 100));
  // Along the middle row from the left edge: one pixel per ring, then the colour.
  for (int ring = 0; ring < kColorFaceRings; ++ring)
    EXPECT_EQ(pixels.at({ring, 112}), RingColor(kRed, ring)) << ring;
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

TEST(ColorFace, SquareFaceCoversThePictureAndItsRimIsFramed) {
  const auto pixels = Paint(ColorFaceSpans(40, 30, kRed, 0));
  EXPECT_EQ(pixels.size(), 40u * 30u);
  EXPECT_EQ(pixels.at({0, 0}), 0u);
  EXPECT_EQ(pixels.at({5, 20}), RingColor(kRed, 5));
  EXPECT_EQ(pixels.at({20, 15}), kRed);
}

}  // namespace
}  // namespace kronvik
