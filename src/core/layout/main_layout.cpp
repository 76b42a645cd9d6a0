/*
 * Computes the main window's geometry from base values at normal size, multiplied by a whole zoom
 * factor. Level 1 gives factor 2 and a window of 448 pixels. The result depends on the two
 * arguments and constant tables alone.
 */
#include "core/layout/main_layout.h"

#include <algorithm>

#include "core/stopwatch/digit_cell_cache.h"

namespace kronvik {
int ZoomFactor(int zoom_level) { return std::max(zoom_level, 0) + 1; }

LayoutRect ScaledRect(int factor, int left, int top, int width, int height) {
  return {left * factor, top * factor, width * factor, height * factor};
}

MainLayout ComputeMainLayout(int zoom_level, int precision) {
  const int a = ZoomFactor(zoom_level);
  MainLayout layout;
  layout.factor = a;
  layout.window_size = 224 * a;
  // Three decimals need a wider panel; it starts 8 pixels further left and is 18 wider, so it
  // stays roughly centred.
  layout.display = precision == 3 ? ScaledRect(a, 15, 91, 195, 33) : ScaledRect(a, 23, 91, 177, 33);
  layout.display_bevel = 2 * a;
  layout.date = ScaledRect(a, 45, 46, 131, 25);
  layout.date_font = 12 * a;
  layout.date_bevel = 3 * a;
  layout.start_stop = ScaledRect(a, 122, 126, 58, 25);
  layout.start_stop_font = 9 * a;
  layout.pause = ScaledRect(a, 180, 126, 19, 25);
  layout.best_time = ScaledRect(a, 80, 71, 46, 20);
  layout.split_list = ScaledRect(a, 44, 154, 138, 21);
  // Grows by 12 points per level from a base of 8, giving 8, 20, 32, and not in proportion to the
  // factor.
  layout.split_list_font = 12 * (a - 1) + 8;
  layout.lap = ScaledRect(a, 85, 179, 57, 25);
  layout.lap_font = 10 * a;
  layout.led = {36 * a, 127 * a};
  // The LED keeps its size at each zoom, so kLedSize is added unscaled.
  layout.mode_label = {layout.led.left + kLedSize + 2 * a, layout.led.top - 4 * (a - 1)};
  layout.sound = ScaledRect(a, 74, 23, 20, 20);
  layout.menu_button = ScaledRect(a, 100, 19, 26, 24);
  layout.minimize = ScaledRect(a, 132, 28, 17, 15);
  layout.best_shadow = {47 * a, 73 * a};
  layout.best = {46 * a, 72 * a};
  layout.calendar = ScaledRect(a, 19, 36, 185, 145);
  layout.calendar_font = 11 * (a - 1) + 8;
  for (size_t i = 0; i < kDisplayCells.size(); ++i) {
    const DisplayCell& cell = kDisplayCells[i];
    // Needs kDisplayCells to have no more entries than the layout's twelve cells.
    layout.cells[i] = ScaledRect(a, cell.base_left, kCellTop, cell.width, kCellHeight);
  }
  return layout;
}

}  // namespace kronvik
