/*
 * Computes where the configuration panel's controls go and how the panel moves beside the main
 * window. InsideShape trims a rectangle to a shape's pixel runs, and the slide functions express
 * the travel as equal timed steps. Sizes are whole pixels, so the order of the divisions matters.
 */
#include "core/layout/panel_layout.h"

#include <algorithm>

namespace kronvik {
PanelLayout ComputePanelLayout(int factor, int width) {
  const int c = factor;
  PanelLayout layout;
  layout.width = width;
  layout.height = width;
  const int button = 27 * c;
  layout.close = {(width - button) / 2, 14 * c, button, button};
  // Mirrors the close button: the same 14 * c gap, measured from the bottom.
  layout.ok = {(width - button) / 2, layout.height - button - 14 * c, button, button};
  layout.font = 10 * (c - 1) + 8;
  layout.protocol_label = ScaledRect(c, 72, 40, 73, 13);
  layout.protocol_name = ScaledRect(c, 72, 56, 105, 21);
  layout.picture_label = ScaledRect(c, 78, 78, 46, 13);
  layout.picture_name = ScaledRect(c, 80, 92, 113, 21);
  layout.color_label = ScaledRect(c, 76, 116, 48, 13);
  layout.color = ScaledRect(c, 128, 113, 57, 21);
  layout.laps_label = ScaledRect(c, 91, 140, 32, 13);
  layout.laps = ScaledRect(c, 128, 136, 57, 22);
  layout.timer_label = ScaledRect(c, 60, 164, 38, 13);
  layout.countdown = ScaledRect(c, 100, 160, 72, 21);
  layout.transparent = {130 * c, layout.ok.top};
  return layout;
}

LayoutRect InsideShape(const ShapeSpans& shape, const LayoutRect& rect) {
  const int last_column = rect.left + rect.width - 1;
  int left = rect.left;
  int right = rect.left + rect.width;
  for (int y = rect.top; y < rect.top + rect.height; ++y) {
    const auto run = std::find_if(shape.begin(), shape.end(), [&](const PixelSpan& span) {
      return span.y == y && span.left <= last_column && last_column < span.right;
    });
    if (run == shape.end()) return {rect.left, rect.top, 0, rect.height};
    // The widest left cut of the rows wins: for left 10 and width 20, runs [5, 40) and [14, 35)
    // leave left 14 and width 16.
    left = std::max(left, run->left);
    right = std::min(right, run->right);
  }
  return {left, rect.top, right - left, rect.height};
}

// For a width of 224: 224 / 3 * 2 = 148 pixels, in 37 steps of 4, taking 370 ms.
PanelSlide SlideOut(int panel_width) { return {(panel_width / 3 * 2) / 4, 4, 10}; }

// For a width of 224: 73 steps of -2, so 146 pixels back in 365 ms.
PanelSlide SlideBack(int panel_width) { return {panel_width / 3 - 1, -2, 5}; }

int RoomForPanel(int screen_right, int main_left, int main_width, int panel_width) {
  // With a right edge at 1920 and both widths 224, room is 1920 - 224 - 148 = 1548: a window at
  // 1700 moves there, one at 1000 stays.
  const int room = (screen_right - main_width) - panel_width / 3 * 2;
  return std::min(room, main_left);
}

}  // namespace kronvik
