#include "core/look/shape_spans.h"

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
  for (const PixelSpan& span : spans)
    for (int x = span.left; x < span.right; ++x) pixels.insert({x, span.y});
  return pixels;
}

// The rule, pixel by pixel: a pixel belongs to a rounded rectangle from (left, top) to
// (right, bottom), both exclusive, when its centre lies in it with the corners cut by
// quarter ellipses of ellipse by ellipse pixels, each axis kept within the rectangle.
bool InRoundRect(int left, int top, int right, int bottom, int ellipse, int x, int y) {
  const double a = std::min(ellipse, right - left) / 2.0;
  const double b = std::min(ellipse, bottom - top) / 2.0;
  const double px = x + 0.5;
  const double py = y + 0.5;
  if (px < left || py < top || px > right || py > bottom) return false;
  if (a < 1 || b < 1) return true;
  const double cx = std::clamp(px, left + a, right - a);
  const double cy = std::clamp(py, top + b, bottom - b);
  const double dx = (px - cx) / a;
  const double dy = (py - cy) / b;
  return dx * dx + dy * dy <= 1.0 + 1e-9;
}

// The window's outline runs from (1, 1) to (size, size); the corner ellipse is the
// rounding's share of the size.
bool InWindowShape(int size, int rounding, int x, int y) {
  return InRoundRect(1, 1, size, size, size * rounding / 100, x, y);
}

// The panel is the window's outline without the same rounded rectangle moved two thirds
// of the width to the left, so its concave edge lies a third of the width in.
bool InPanelShape(int size, int rounding, int x, int y) {
  const int ellipse = size * rounding / 100;
  return InWindowShape(size, rounding, x, y) &&
         !InRoundRect(-2 * (size / 3), 0, size / 3, size, ellipse, x, y);
}

TEST(ShapeSpans, WindowAndPanelOutlinesFollowTheRulePixelByPixel) {
  for (int size : {224, 448}) {
    for (int rounding : {100, 50, 0}) {
      SCOPED_TRACE(testing::Message() << size << " at " << rounding << "%");
      const Pixels window = ToPixels(WindowShapeSpans(size, size, rounding));
      const Pixels panel = ToPixels(PanelShapeSpans(size, size, rounding));
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          ASSERT_EQ(window.count({x, y}) == 1, InWindowShape(size, rounding, x, y))
              << x << "," << y;
          ASSERT_EQ(panel.count({x, y}) == 1, InPanelShape(size, rounding, x, y)) << x << "," << y;
        }
      }
    }
  }
}

TEST(ShapeSpans, TopRowAndLeftColumnLieOutsideAndTheCircleSpansTheWindow) {
  for (int size : {224, 448}) {
    const ShapeSpans circle = WindowShapeSpans(size, size, 100);
    EXPECT_EQ(circle.front().y, 1);
    EXPECT_EQ(circle.back().y, size - 1);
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

TEST(ShapeSpans, PanelsConcaveEdgeStartsAThirdIn) {
  for (int size : {224, 448}) {
    const ShapeSpans spans = PanelShapeSpans(size, size, 100);
    const auto middle = std::find_if(spans.begin(), spans.end(),
                                     [size](const PixelSpan& span) { return span.y == size / 2; });
    ASSERT_NE(middle, spans.end());
    EXPECT_EQ(*middle, (PixelSpan{size / 2, size / 3, size})) << size;
  }
}

TEST(ShapeSpans, SubtractingSplitsARowAroundTheCut) {
  const ShapeSpans shape = {{0, 0, 10}, {1, 0, 10}, {2, 0, 10}};
  const ShapeSpans cut = {{1, 3, 5}, {2, -4, 20}};
  EXPECT_EQ(SubtractSpans(shape, cut), (ShapeSpans{{0, 0, 10}, {1, 0, 3}, {1, 5, 10}}));
}

}  // namespace
}  // namespace kronvik
