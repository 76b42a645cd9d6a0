/*
 * Checks the row spans that make up the window and panel outlines. Spans are expanded into pixel
 * sets and compared with an independent calculation: a point-in-shape rule for the window, a set
 * difference for the panel. Other tests pin exact spans, the limits of the rounding and the
 * subtraction of one shape from another.
 */
#include "core/window/shape_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace kronvik {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels ToPixels(const ShapeSpans& spans) {
  Pixels pixels;
  // The right end is exclusive. A set compares covered pixels only, however the rows are divided
  // into spans.
  for (const PixelSpan& span : spans)
    for (int x = span.left; x < span.right; ++x) pixels.insert({x, span.y});
  return pixels;
}

// The rule, pixel by pixel: a pixel of the window belongs to the outline when its centre
// lies in the rectangle from (1, 1) to (size, size) with its corners cut by quarter
// ellipses of the rounding's extent.
bool InWindowShape(int size, int rounding, int x, int y) {
  // The cap at size - 1 keeps 1 + a from exceeding size - a, which std::clamp below requires. At
  // size 224 and 100% a is 111.5, so both bounds are 112.5 and the outline is a circle; at 50% a
  // is 56.
  const double a = std::min(size * rounding / 100, size - 1) / 2.0;
  const double px = x + 0.5;
  const double py = y + 0.5;
  if (px < 1 || py < 1 || px > size || py > size) return false;
  if (a < 1) return true;
  // Between the corners the nearest centre is the point itself, so the distance is 0 and the pixel
  // is inside.
  const double cx = std::clamp(px, 1 + a, size - a);
  const double cy = std::clamp(py, 1 + a, size - a);
  const double dx = (px - cx) / a;
  const double dy = (py - cy) / a;
  // The small tolerance keeps centres lying exactly on the curve inside despite floating-point
  // error.
  return dx * dx + dy * dy <= 1.0 + 1e-9;
}

TEST(ShapeSpans, WindowOutlineFollowsTheRulePixelByPixel) {
  for (int size : {224, 448}) {
    for (int rounding : {100, 50, 0}) {
      SCOPED_TRACE(testing::Message() << size << " at " << rounding << "%");
      const Pixels shape = ToPixels(WindowShapeSpans(size, size, rounding));
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
          ASSERT_EQ(shape.count({x, y}) == 1, InWindowShape(size, rounding, x, y)) << x << "," << y;
    }
  }
}

TEST(ShapeSpans, TopRowAndLeftColumnLieOutsideAndTheCircleSpansTheWindow) {
  for (int size : {224, 448}) {
    const ShapeSpans circle = WindowShapeSpans(size, size, 100);
    EXPECT_EQ(circle.front().y, 1);
    EXPECT_EQ(circle.back().y, size - 1);
    // The first span is row 1, so index i holds row i + 1: for 224, index 111 is row 112.
    const PixelSpan widest = circle[(size - 1) / 2];
    EXPECT_EQ(widest, (PixelSpan{size / 2, 1, size}));
    for (const PixelSpan& span : circle) {
      EXPECT_GE(span.left, 1);
      // Symmetric about the outline's centre, left to right.
      EXPECT_EQ(span.left - 1, size - span.right) << span.y;
    }
    const ShapeSpans square = WindowShapeSpans(size, size, 0);
    ASSERT_EQ(square.size(), static_cast<size_t>(size - 1));
    for (const PixelSpan& span : square) EXPECT_EQ(span, (PixelSpan{span.y, 1, size}));
  }
}

TEST(ShapeSpans, OutOfRangeRoundingIsKeptWithinTheWindow) {
  EXPECT_EQ(WindowShapeSpans(224, 224, 250), WindowShapeSpans(224, 224, 100));
  EXPECT_EQ(WindowShapeSpans(224, 224, -40), WindowShapeSpans(224, 224, 0));
  EXPECT_TRUE(WindowShapeSpans(0, 0, 100).empty());
}

TEST(ShapeSpans, PanelIsTheWindowOutlineRightOfTheRoundedCut) {
  for (int size : {224, 448}) {
    SCOPED_TRACE(size);
    const Pixels window = ToPixels(WindowShapeSpans(size, size, 100));
    // For 224 the integer division gives 74, so the cut runs from -148 to 74 and its right edge
    // bulges into the window.
    const Pixels cut = ToPixels(RoundRectSpans(-2 * (size / 3), 0, size / 3, size, size, size));
    const Pixels panel = ToPixels(PanelShapeSpans(size, size, 100));
    Pixels expected;
    for (const auto& pixel : window)
      if (!cut.count(pixel)) expected.insert(pixel);
    EXPECT_EQ(panel, expected);
    // The concave edge: the middle row starts a third of the width in.
    const ShapeSpans spans = PanelShapeSpans(size, size, 100);
    // Searched by row, because a cut can remove a row or split it in two, so an index does not
    // tell the row.
    const auto middle = std::find_if(spans.begin(), spans.end(),
                                     [size](const PixelSpan& span) { return span.y == size / 2; });
    ASSERT_NE(middle, spans.end());
    EXPECT_EQ(*middle, (PixelSpan{size / 2, size / 3, size}));
  }
}

TEST(ShapeSpans, SubtractingSplitsARowAroundTheCut) {
  const ShapeSpans shape = {{0, 0, 10}, {1, 0, 10}, {2, 0, 10}};
  // Spans read row, left, right. Row 0 has no cut and stays whole, row 1 loses columns 3 and 4,
  // and row 2 is covered beyond both ends and vanishes.
  const ShapeSpans cut = {{1, 3, 5}, {2, -4, 20}};
  EXPECT_EQ(SubtractSpans(shape, cut), (ShapeSpans{{0, 0, 10}, {1, 0, 3}, {1, 5, 10}}));
}

}  // namespace
}  // namespace kronvik
