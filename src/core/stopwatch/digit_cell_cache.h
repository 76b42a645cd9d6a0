#pragma once

#include <array>
#include <string_view>

namespace kronvik {

// One of the twelve picture cells of the time display.
struct DisplayCell {
  int base_left;      // pixels inside the display panel at zoom level 0
  int width;          // 16 for a digit, 4 for a separator
  int text_position;  // 1-based position in the full clock text; 0 for a separator
};

// Cells 1..9 are digits (thousandths to tens of hours), 10..12 the colon, full stop
// and comma. Index 0 is cell 1.
inline constexpr std::array<DisplayCell, 12> kDisplayCells = {{
    {175, 16, 12},
    {157, 16, 11},
    {139, 16, 10},
    {112, 16, 8},
    {94, 16, 7},
    {67, 16, 5},
    {49, 16, 4},
    {22, 16, 2},
    {4, 16, 1},
    {41, 4, 0},
    {86, 4, 0},
    {131, 4, 0},
}};
inline constexpr int kDigitCellCount = 9;
inline constexpr int kCellHeight = 25;
inline constexpr int kCellTop = 4;

// Draws a digit picture into a cell and shows it at once.
class DigitCellPainter {
 public:
  virtual ~DigitCellPainter() = default;
  virtual void DrawDigit(int cell, int digit) = 0;
};

// The digits the cells show: each cell remembers the digit it shows, so a
// refresh redraws only the cells whose digit changed.
class DigitCellCache {
 public:
  DigitCellCache(DigitCellPainter& painter, int precision);

  // Draws the changed digits of a full-form clock text.
  void Show(std::string_view display_text);
  // The digit cell n (1..9) shows, or -1 before its first drawing.
  int ShownDigit(int cell) const { return m_shown_digits[cell - 1]; }

 private:
  DigitCellPainter& m_painter;
  int m_first_cell = 1;
  std::array<int, kDigitCellCount> m_shown_digits{-1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace kronvik
