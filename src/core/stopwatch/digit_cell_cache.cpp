/*
 * Draws a clock text digit by digit, skipping cells that already show the right digit.
 */
#include "core/stopwatch/digit_cell_cache.h"

#include <algorithm>

namespace kronvik {

// Cells 1 to 3 hold the decimals, smallest first: precision 2 starts at cell 2, precision 0 at
// cell 4.
DigitCellCache::DigitCellCache(DigitCellPainter& painter, int precision)
    : m_painter(painter), m_first_cell(std::clamp(4 - precision, 1, 4)) {}

void DigitCellCache::Show(std::string_view display_text) {
  for (int cell = m_first_cell; cell <= kDigitCellCount; ++cell) {
    const auto position = static_cast<size_t>(kDisplayCells[cell - 1].text_position);
    // A short text (small digit count) leaves the cell as it is.
    if (position > display_text.size()) continue;
    const int digit = display_text[position - 1] - '0';
    if (digit < 0 || digit > 9 || m_shown_digits[cell - 1] == digit) continue;
    m_painter.DrawDigit(cell, digit);
    m_shown_digits[cell - 1] = digit;
  }
}

}  // namespace kronvik
