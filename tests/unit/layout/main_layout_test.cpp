/*
 * Compares ComputeMainLayout, which takes a zoom level and a precision, with literal pixel values.
 * Control rectangles and display cells are exact multiples of their size at level 0, while some
 * fonts and caption positions are not and so have expected values of their own for each level. The
 * closing tests cover the two arguments at their edges: a precision below three and a negative
 * level.
 */
#include "core/layout/main_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace kronvik {
namespace {

using Rect = LayoutRect;

// A step's rectangle at zoom levels 0, 1 and 2 (factors 1, 2 and 3).
struct RectStep {
  std::string name;
  // Picks one rectangle out of a layout, so that a single table row can be checked against the
  // layout of each level.
  std::function<LayoutRect(const MainLayout&)> rect;
  // Indexed by zoom level, not by factor: element 0 holds the values for factor 1.
  std::array<Rect, 3> expected;
};

TEST(MainLayout, EveryRectangleAtFactorsOneTwoAndThree) {
  // Each rectangle reads left, top, width, height. All four scale together without rounding: the
  // lap button's 85, 179, 57, 25 becomes 255, 537, 171, 75 at factor 3.
  const std::vector<RectStep> steps = {
      {"display",
       [](const MainLayout& l) { return l.display; },
       {{{15, 91, 195, 33}, {30, 182, 390, 66}, {45, 273, 585, 99}}}},
      {"date",
       [](const MainLayout& l) { return l.date; },
       {{{45, 46, 131, 25}, {90, 92, 262, 50}, {135, 138, 393, 75}}}},
      {"start_stop",
       [](const MainLayout& l) { return l.start_stop; },
       {{{122, 126, 58, 25}, {244, 252, 116, 50}, {366, 378, 174, 75}}}},
      {"pause",
       [](const MainLayout& l) { return l.pause; },
       {{{180, 126, 19, 25}, {360, 252, 38, 50}, {540, 378, 57, 75}}}},
      {"leader",
       [](const MainLayout& l) { return l.best_time; },
       {{{80, 71, 46, 20}, {160, 142, 92, 40}, {240, 213, 138, 60}}}},
      {"split_list",
       [](const MainLayout& l) { return l.split_list; },
       {{{44, 154, 138, 21}, {88, 308, 276, 42}, {132, 462, 414, 63}}}},
      {"lap",
       [](const MainLayout& l) { return l.lap; },
       {{{85, 179, 57, 25}, {170, 358, 114, 50}, {255, 537, 171, 75}}}},
      {"sound",
       [](const MainLayout& l) { return l.sound; },
       {{{74, 23, 20, 20}, {148, 46, 40, 40}, {222, 69, 60, 60}}}},
      {"menu_button",
       [](const MainLayout& l) { return l.menu_button; },
       {{{100, 19, 26, 24}, {200, 38, 52, 48}, {300, 57, 78, 72}}}},
      {"minimize",
       [](const MainLayout& l) { return l.minimize; },
       {{{132, 28, 17, 15}, {264, 56, 34, 30}, {396, 84, 51, 45}}}},
      {"calendar",
       [](const MainLayout& l) { return l.calendar; },
       {{{19, 36, 185, 145}, {38, 72, 370, 290}, {57, 108, 555, 435}}}},
  };
  for (int level = 0; level < 3; ++level) {
    // The factor is the level plus one, so the window grows from 224 to 448 and 672 pixels.
    const MainLayout layout = ComputeMainLayout(level, 3);
    EXPECT_EQ(layout.window_size, 224 * (level + 1));
    for (const RectStep& step : steps)
      EXPECT_TRUE(step.rect(layout) == step.expected[level]) << step.name << " at level " << level;
  }
}

TEST(MainLayout, DigitAndSeparatorCellsSitAtTheirBaseLeftsAndScale) {
  // Cells 1 to 9 are digits from the right, 10 to 12 the separators between them.
  const std::array<int, 12> base_lefts = {175, 157, 139, 112, 94, 67, 49, 22, 4, 41, 86, 131};
  const MainLayout normal = ComputeMainLayout(0, 3);
  // The index is one less than the cell number: 0 to 8 are the digits, 16 wide, and 9 to 11 the
  // separators, 4 wide. Cell 10 at 41 to 45 thus fits between cell 8, which ends at 22 + 16 = 38,
  // and cell 7, which starts at 49.
  for (std::size_t i = 0; i < base_lefts.size(); ++i) {
    const int width = i < 9 ? 16 : 4;
    EXPECT_TRUE(normal.cells[i] == (Rect{base_lefts[i], 4, width, 25})) << "cell " << i + 1;
  }
  // One digit and one separator stand for the rest at factor 3: 157 * 3 = 471 with width 16 * 3 =
  // 48, and 41 * 3 = 123 with width 4 * 3 = 12.
  const MainLayout triple = ComputeMainLayout(2, 3);
  EXPECT_TRUE(triple.cells[1] == (Rect{471, 12, 48, 75}));
  EXPECT_TRUE(triple.cells[9] == (Rect{123, 12, 12, 75}));
}

TEST(MainLayout, FontsBevelsAndTheCaptionsThatFollowOtherControls) {
  struct Expected {
    int date_font, start_stop_font, split_list_font, lap_font, calendar_font;
    int display_bevel, date_bevel;
    LayoutPoint led, mode_label, best_shadow, best;
  };
  // One row per level. The split list font goes 8, 20, 32 and the calendar font 8, 19, 30, so
  // neither can be had by multiplying the first row. The mode label sits 18, 20 and 22 pixels
  // right of the led, and the shadow lies 1, 2 and 3 pixels right of and below its caption.
  const std::array<Expected, 3> expected = {{
      {12, 9, 8, 10, 8, 2, 3, {36, 127}, {54, 127}, {47, 73}, {46, 72}},
      {24, 18, 20, 20, 19, 4, 6, {72, 254}, {92, 250}, {94, 146}, {92, 144}},
      {36, 27, 32, 30, 30, 6, 9, {108, 381}, {130, 373}, {141, 219}, {138, 216}},
  }};
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    const MainLayout layout = ComputeMainLayout(level, 3);
    const Expected& e = expected[level];
    EXPECT_EQ(layout.date_font, e.date_font);
    EXPECT_EQ(layout.start_stop_font, e.start_stop_font);
    EXPECT_EQ(layout.split_list_font, e.split_list_font);
    EXPECT_EQ(layout.lap_font, e.lap_font);
    EXPECT_EQ(layout.calendar_font, e.calendar_font);
    EXPECT_EQ(layout.display_bevel, e.display_bevel);
    EXPECT_EQ(layout.date_bevel, e.date_bevel);
    EXPECT_TRUE(layout.led == e.led);
    EXPECT_TRUE(layout.mode_label == e.mode_label);
    EXPECT_TRUE(layout.best_shadow == e.best_shadow);
    EXPECT_TRUE(layout.best == e.best);
  }
}

// The panel loses 8 pixels on the left and 10 on the right: it spans 15 to 210 at precision 3 and
// 23 to 200 below that. Precision 0 gives the same panel as 2, here doubled to 46 and 354. Buttons
// and digit cells must not move with it.
TEST(MainLayout, PrecisionBelowThreeNarrowsOnlyTheDisplayPanel) {
  const MainLayout wide = ComputeMainLayout(0, 3);
  const MainLayout narrow = ComputeMainLayout(0, 2);
  EXPECT_TRUE(narrow.display == (Rect{23, 91, 177, 33}));
  EXPECT_TRUE(ComputeMainLayout(1, 0).display == (Rect{46, 182, 354, 66}));
  EXPECT_TRUE(narrow.start_stop == (Rect{122, 126, 58, 25}));
  EXPECT_EQ(narrow.cells[0].left, wide.cells[0].left);
}

TEST(MainLayout, NegativeLevelsCountAsZero) {
  // Taken as it stands, level -3 would give the factor -2 and a negative window size.
  EXPECT_EQ(ComputeMainLayout(-3, 3).window_size, 224);
}

}  // namespace
}  // namespace kronvik
