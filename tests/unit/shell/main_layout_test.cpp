/*
 * Checks the pixel positions and font sizes computed for a size level and a number of fraction
 * digits. The factor is the level plus one, so levels 0, 1 and 2 give windows of 224, 448 and 672.
 * Button and digit cell rectangles grow by that factor, while the mode label has a formula of its
 * own.
 */
#include "shell/main_layout.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

void ExpectRect(const LayoutRect& rect, int left, int top, int width, int height) {
  EXPECT_EQ(rect.left, left);
  EXPECT_EQ(rect.top, top);
  EXPECT_EQ(rect.width, width);
  EXPECT_EQ(rect.height, height);
}

TEST(MainLayout, NormalSizeUsesTheBaseRectangles) {
  const MainLayout layout = ComputeMainLayout(0, 3);
  EXPECT_EQ(layout.window_size, 224);
  ExpectRect(layout.display, 15, 91, 195, 33);
  ExpectRect(layout.start_stop, 122, 126, 58, 25);
  ExpectRect(layout.lap, 85, 179, 57, 25);
  ExpectRect(layout.cells[0], 175, 4, 16, 25);
  ExpectRect(layout.cells[9], 41, 4, 4, 25);
  EXPECT_EQ(layout.mode_label.left, 54);
  EXPECT_EQ(layout.mode_label.top, 127);
}

TEST(MainLayout, DoubleSizeScalesRectanglesAndFollowsTheFontFormulas) {
  const MainLayout layout = ComputeMainLayout(1, 3);
  EXPECT_EQ(layout.window_size, 448);
  ExpectRect(layout.start_stop, 244, 252, 116, 50);
  EXPECT_EQ(layout.start_stop_font, 18);
  EXPECT_EQ(layout.split_list_font, 20);
  EXPECT_EQ(layout.calendar_font, 19);
  // Plain doubling of the base top, 127, would give 254.
  EXPECT_EQ(layout.mode_label.top, 250);
  ExpectRect(layout.cells[8], 8, 8, 32, 50);
}

TEST(MainLayout, PrecisionBelowThreeNarrowsOnlyTheDisplayPanel) {
  const MainLayout wide = ComputeMainLayout(0, 3);
  const MainLayout narrow = ComputeMainLayout(0, 2);
  // The panel loses 18 pixels of width, from 195 to 177, and its left edge moves from 15 to 23.
  ExpectRect(narrow.display, 23, 91, 177, 33);
  ExpectRect(narrow.start_stop, 122, 126, 58, 25);
  EXPECT_EQ(narrow.cells[0].left, wide.cells[0].left);
}

TEST(MainLayout, LevelTwoGivesFactorThreeAndNegativeLevelsCountAsZero) {
  EXPECT_EQ(ComputeMainLayout(2, 3).window_size, 672);
  // A negative level gives the base size and not a zero or negative factor.
  EXPECT_EQ(ComputeMainLayout(-3, 3).window_size, 224);
}

}  // namespace
}  // namespace kronvik
