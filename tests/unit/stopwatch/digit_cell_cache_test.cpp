/*
 * Checks which digit cells are repainted when a new time text is shown. The cache passes changed
 * digits to a painter, here one that records cell and digit pairs in call order, and remembers
 * what each cell shows.
 */
#include "core/stopwatch/digit_cell_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kronvik {
namespace {

class RecordingPainter : public DigitCellPainter {
 public:
  void DrawDigit(int cell, int digit) override { drawn.emplace_back(cell, digit); }
  std::vector<std::pair<int, int>> drawn;
};

using Draws = std::vector<std::pair<int, int>>;

TEST(DigitCellCache, FirstRefreshDrawsEveryUpdatedCellByPosition) {
  RecordingPainter painter;
  DigitCellCache cells(painter, 3);
  cells.Show("01:02.03,456");
  // Cells are numbered from the right, with the separators skipped: cell 1 takes the thousandths,
  // 6, and cell 9 the leading 0.
  EXPECT_EQ(painter.drawn,
            (Draws{{1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 0}, {6, 2}, {7, 0}, {8, 1}, {9, 0}}));
}

TEST(DigitCellCache, RedrawsOnlyChangedDigits) {
  RecordingPainter painter;
  DigitCellCache cells(painter, 3);
  cells.Show("00:00.00,000");
  painter.drawn.clear();
  cells.Show("00:00.00,000");
  EXPECT_TRUE(painter.drawn.empty());
  cells.Show("00:00.01,005");
  EXPECT_EQ(painter.drawn, (Draws{{1, 5}, {4, 1}}));
  EXPECT_EQ(cells.ShownDigit(1), 5);
  EXPECT_EQ(cells.ShownDigit(4), 1);
}

TEST(DigitCellCache, LowerPrecisionLeavesTheFractionCellsAlone) {
  struct Row {
    int precision;
    std::string text;
    int first_drawn_cell;
  };
  // A cell keeps its place value at lower precision. With two fraction digits the hundredths still
  // go to cell 2, so cells 2 to 9 are drawn, which is 10 - 2 = 8 draws.
  const Row rows[] = {{2, "01:02.03,45", 2}, {1, "01:02.03,5", 3}, {0, "01:02.03", 4}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.precision);
    RecordingPainter painter;
    DigitCellCache cells(painter, row.precision);
    cells.Show(row.text);
    ASSERT_EQ(painter.drawn.size(), static_cast<size_t>(10 - row.first_drawn_cell));
    EXPECT_EQ(painter.drawn.front().first, row.first_drawn_cell);
    // -1 marks a cell that has not been drawn.
    for (int cell = 1; cell < row.first_drawn_cell; ++cell) EXPECT_EQ(cells.ShownDigit(cell), -1);
  }
}

TEST(DigitCellCache, ShortTextFromSmallDigitCountDoesNotReadPastItsEnd) {
  RecordingPainter painter;
  DigitCellCache cells(painter, 3);
  // Four digits cannot fill nine cells. The test fixes only that whatever is drawn is a digit from
  // 0 to 9.
  cells.Show("3,456");
  for (const auto& [cell, digit] : painter.drawn) EXPECT_TRUE(digit >= 0 && digit <= 9) << cell;
}

}  // namespace
}  // namespace kronvik
