#pragma once

#include <vector>

namespace kronvik {

// One row's run of pixels inside a shape: x from left up to right (exclusive).
struct PixelSpan {
  int y = 0;
  int left = 0;
  int right = 0;
  bool operator==(const PixelSpan&) const = default;
};

// A shape as its pixel runs, row by row from the top, at most one run per row unless a
// cut splits it; rows without pixels have no run.
using ShapeSpans = std::vector<PixelSpan>;

// The corner ellipse's extent, in pixels, that a rounding percentage gives a side of size.
int RoundingExtent(int size, int rounding);

// The pixels of a rounded rectangle from (left, top) to (right, bottom), both right and
// bottom exclusive, whose corners are quarters of an ellipse_width by ellipse_height
// ellipse. A pixel belongs to it when its centre lies inside. The ellipse is kept within
// the rectangle (a negative one counts as 0); below 2 pixels either way the corners are
// square.
ShapeSpans RoundRectSpans(int left, int top, int right, int bottom, int ellipse_width,
                          int ellipse_height);

// The pixels of `shape` that are not in `cut`.
ShapeSpans SubtractSpans(const ShapeSpans& shape, const ShapeSpans& cut);

// The main window's outline for a window of width x height and a rounding percentage:
// from (1, 1) to (width, height), so the top row and the left column are always outside.
ShapeSpans WindowShapeSpans(int width, int height, int rounding);

// The configuration panel's crescent: the window outline without a rounded rectangle of
// the same corners that reaches a third of the width in from the left.
ShapeSpans PanelShapeSpans(int width, int height, int rounding);

}  // namespace kronvik
