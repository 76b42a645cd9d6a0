#include "core/look/shape_spans.h"

#include <algorithm>
#include <cmath>

namespace kronvik {
namespace {

// Pixels to leave out at each end of a row whose centre lies dy from the centre of the
// corner ellipse (radii a and b) vertically; -1 when the row misses the ellipse.
int CornerInset(double a, double b, double dy) {
  if (dy > b) return -1;
  const double reach = a * std::sqrt(1.0 - (dy / b) * (dy / b));
  // Pixel centres sit half a pixel in from the pixel's edge.
  return std::max(0, static_cast<int>(std::ceil(a - reach - 0.5)));
}

}  // namespace

int RoundingExtent(int size, int rounding) {
  return static_cast<int>(static_cast<long long>(size) * rounding / 100);
}

ShapeSpans RoundRectSpans(int left, int top, int right, int bottom, int ellipse_width,
                          int ellipse_height) {
  ShapeSpans spans;
  if (right <= left || bottom <= top) return spans;
  // Corners are kept within the rectangle; negative ones are square.
  ellipse_width = std::clamp(ellipse_width, 0, right - left);
  ellipse_height = std::clamp(ellipse_height, 0, bottom - top);
  const bool square = ellipse_width < 2 || ellipse_height < 2;
  const double a = ellipse_width / 2.0;
  const double b = ellipse_height / 2.0;
  const double upper_centre = top + b;
  const double lower_centre = bottom - b;
  spans.reserve(bottom - top);
  for (int y = top; y < bottom; ++y) {
    int inset = 0;
    if (!square) {
      const double centre = y + 0.5;
      double dy = 0.0;
      if (centre < upper_centre) dy = upper_centre - centre;
      if (centre > lower_centre) dy = centre - lower_centre;
      inset = CornerInset(a, b, dy);
    }
    if (inset >= 0 && left + inset < right - inset)
      spans.push_back({y, left + inset, right - inset});
  }
  return spans;
}

ShapeSpans SubtractSpans(const ShapeSpans& shape, const ShapeSpans& cut) {
  ShapeSpans result;
  auto cut_row = cut.begin();
  for (const PixelSpan& span : shape) {
    while (cut_row != cut.end() && cut_row->y < span.y) ++cut_row;
    int from = span.left;
    for (auto piece = cut_row; piece != cut.end() && piece->y == span.y; ++piece) {
      if (piece->right <= from || piece->left >= span.right) continue;
      if (piece->left > from) result.push_back({span.y, from, piece->left});
      from = std::max(from, piece->right);
    }
    if (from < span.right) result.push_back({span.y, from, span.right});
  }
  return result;
}

ShapeSpans WindowShapeSpans(int width, int height, int rounding) {
  return RoundRectSpans(1, 1, width, height, RoundingExtent(width, rounding),
                        RoundingExtent(height, rounding));
}

ShapeSpans PanelShapeSpans(int width, int height, int rounding) {
  const int ellipse_width = RoundingExtent(width, rounding);
  const int ellipse_height = RoundingExtent(height, rounding);
  const ShapeSpans panel = RoundRectSpans(1, 1, width, height, ellipse_width, ellipse_height);
  const ShapeSpans behind_window =
      RoundRectSpans(-2 * (width / 3), 0, width / 3, height, ellipse_width, ellipse_height);
  // The panel's pixels outside the part that stays behind the main window.
  return SubtractSpans(panel, behind_window);
}

}  // namespace kronvik
