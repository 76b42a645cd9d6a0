#pragma once

#include <array>

#include "core/look/led_picture.h"

namespace kronvik {

struct LayoutRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const LayoutRect&) const = default;
};

struct LayoutPoint {
  int left = 0;
  int top = 0;
  bool operator==(const LayoutPoint&) const = default;
};

// The zoom factor of a zoom level: level + 1, a level below 0 counting as 0.
int ZoomFactor(int zoom_level);

// A rectangle given at normal size, at a zoom factor.
LayoutRect ScaledRect(int factor, int left, int top, int width, int height);

// Positions, sizes and font sizes (points) of the main window's controls for one zoom
// level. Every coordinate is a base value at normal size times the zoom factor.
struct MainLayout {
  int factor = 1;
  int window_size = 224;
  LayoutRect display;  // the black time display panel
  int display_bevel = 2;
  LayoutRect date;
  int date_font = 12;
  int date_bevel = 3;
  LayoutRect start_stop;
  int start_stop_font = 9;
  LayoutRect pause;
  LayoutRect best_time;  // font: date_font
  LayoutRect split_list;
  int split_list_font = 8;
  LayoutRect lap;
  int lap_font = 10;
  LayoutPoint led;         // always 16 x 16
  LayoutPoint mode_label;  // font: start_stop_font
  LayoutRect sound;
  LayoutRect menu_button;
  LayoutRect minimize;      // font: lap_font
  LayoutPoint best_shadow;  // black "Best:", font: lap_font
  LayoutPoint best;         // red "Best:" one pixel up and left
  LayoutRect calendar;
  int calendar_font = 8;
  std::array<LayoutRect, 12> cells;  // index 0 is cell 1, inside the display panel
};

// The layout for a zoom level (factor = level + 1) and a display precision. A level
// below 0 counts as 0.
MainLayout ComputeMainLayout(int zoom_level, int precision);

}  // namespace kronvik
