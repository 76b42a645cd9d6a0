#include "core/layout/panel_layout.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

bool Is(const LayoutRect& r, int left, int top, int width, int height) {
  return r == LayoutRect{left, top, width, height};
}

// A few controls of the panel's table, at normal and at double size.
TEST(PanelLayout, ControlsAtNormalAndDoubleSize) {
  const PanelLayout normal = ComputePanelLayout(1, 224);
  EXPECT_TRUE(Is(normal.close, 98, 14, 27, 27));
  EXPECT_TRUE(Is(normal.ok, 98, 183, 27, 27));
  EXPECT_EQ(normal.font, 8);
  EXPECT_TRUE(Is(normal.countdown, 100, 160, 72, 21));

  const PanelLayout twice = ComputePanelLayout(2, 448);
  EXPECT_TRUE(Is(twice.close, 197, 28, 54, 54));
  EXPECT_TRUE(Is(twice.ok, 197, 366, 54, 54));
  EXPECT_EQ(twice.font, 18);
  EXPECT_TRUE(Is(twice.countdown, 200, 320, 144, 42));
}

TEST(PanelLayout, InsideShapeCutsWhatTheCrescentHides) {
  // A square crescent (rounding 0) hides everything left of x 74; the round one as much
  // at mid-height, and less above and below.
  const ShapeSpans square = PanelShapeSpans(224, 224, 0);
  const ShapeSpans round = PanelShapeSpans(224, 224, 100);
  struct Row {
    const ShapeSpans& shape;
    LayoutRect rect, expected;
  };
  const Row rows[] = {
      {square, {60, 164, 38, 13}, {74, 164, 24, 13}},    // the countdown's caption
      {square, {72, 40, 73, 13}, {74, 40, 71, 13}},      // the protocol file's caption
      {square, {100, 160, 72, 21}, {100, 160, 72, 21}},  // the countdown box: all shows
      {round, {120, 0, 10, 2}, {120, 0, 0, 2}},          // above the shape's top
      {round, {0, 100, 90, 10}, {74, 100, 16, 10}},      // the crescent's concave edge
      {round, {40, 164, 58, 13}, {61, 164, 37, 13}},     // lower down it bends left
  };
  for (const Row& row : rows) {
    const LayoutRect inside = InsideShape(row.shape, row.rect);
    EXPECT_EQ(inside, row.expected)
        << row.rect.left << "," << row.rect.top << " -> " << inside.left << "+" << inside.width;
  }
}

// The slide out ends two thirds of the panel right of the main window's left edge; the slide
// back takes it behind the main window again, in steps twice as many and half as long.
TEST(PanelLayout, SlidesTakeTheirStepsAndEndWhereThePanelShows) {
  struct Row {
    int width, out_steps, out_distance, back_steps, back_distance;
  };
  for (const Row& row : {Row{224, 37, 148, 73, 146}, Row{448, 74, 296, 148, 296}}) {
    const PanelSlide out = SlideOut(row.width);
    const PanelSlide back = SlideBack(row.width);
    EXPECT_EQ(out.steps, row.out_steps) << row.width;
    EXPECT_EQ(out.step * out.steps, row.out_distance) << row.width;
    EXPECT_EQ(out.interval_ms, 10);
    EXPECT_EQ(back.steps, row.back_steps) << row.width;
    EXPECT_EQ(-back.step * back.steps, row.back_distance) << row.width;
    EXPECT_EQ(back.interval_ms, 5);
  }
}

TEST(PanelLayout, RoomMovesAWindowNearTheRightEdgeLeft) {
  // 1024 wide: the window and 148 pixels of panel need up to 652 for the left edge.
  EXPECT_EQ(RoomForPanel(1024, 900, 224, 224), 652);
  EXPECT_EQ(RoomForPanel(1024, 652, 224, 224), 652);
  EXPECT_EQ(RoomForPanel(1024, 100, 224, 224), 100);
  EXPECT_EQ(RoomForPanel(1024, 600, 448, 448), 278);
  // A second monitor right of the first: its own right edge counts.
  EXPECT_EQ(RoomForPanel(2048, 1900, 224, 224), 1676);
  EXPECT_EQ(RoomForPanel(2048, 1200, 224, 224), 1200);
}

}  // namespace
}  // namespace kronvik
