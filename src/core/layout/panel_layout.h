#pragma once

#include "core/layout/main_layout.h"
#include "core/look/shape_spans.h"

namespace kronvik {

// Positions and sizes of the configuration panel's controls. The panel has the main
// window's size; every coordinate is a base value times the main window's zoom factor.
struct PanelLayout {
  int width = 224;
  int height = 224;
  int font = 8;  // points, for the panel, its labels and its edit boxes
  LayoutRect close;
  LayoutRect ok;
  LayoutRect protocol_label;
  LayoutRect protocol_name;
  LayoutRect picture_label;
  LayoutRect picture_name;
  LayoutRect color_label;
  LayoutRect color;  // the swatch
  LayoutRect laps_label;
  LayoutRect laps;
  LayoutRect timer_label;  // the countdown box's caption
  LayoutRect countdown;
  LayoutPoint transparent;  // the check box beside OK
};

// The panel's layout for the main window's zoom factor and width (the panel is square).
PanelLayout ComputePanelLayout(int factor, int width);

// The part of `rect` that every one of its rows shows inside `shape`, cut from the left and
// right to the runs that hold the rectangle's last column; no width when a row shows none
// of it. The crescent hides the left of some captions at small roundings.
LayoutRect InsideShape(const ShapeSpans& shape, const LayoutRect& rect);

// How the panel slides: the distance and time of `steps` moves of `step` pixels,
// `interval_ms` apart.
struct PanelSlide {
  int steps = 0;
  int step = 0;
  int interval_ms = 0;

  int Distance() const { return steps * step; }
  int DurationMs() const { return steps * interval_ms; }
};

// Out from behind the main window to the right, two thirds of the panel's width.
PanelSlide SlideOut(int panel_width);
// Back behind the main window, two pixels at a time.
PanelSlide SlideBack(int panel_width);

// Where the main window's left edge must go so that it and the slid-out two thirds of the
// panel fit left of the right edge of the window's screen (in desktop coordinates, so a
// second monitor's edge lies beyond the first one's width); the present edge when they fit.
int RoomForPanel(int screen_right, int main_left, int main_width, int panel_width);

}  // namespace kronvik
