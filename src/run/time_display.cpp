/*
 * Shows clock text as a row of pictures. Show passes the text to the digit tracker, which calls
 * back DrawDigit; that swaps a cell's picture and adds its area to a shared region. Show then
 * repaints the region once, however many digits changed.
 */
#include "run/time_display.h"

#include "run/picture_cell.h"

namespace kronvik {

TimeDisplay::TimeDisplay(int precision, QWidget* parent)
    : QFrame(parent), m_tags(*this, precision) {
  setObjectName("lbl_StopUhr");
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  // Loaded before the cells are built, because the digit cells start out showing picture 0.
  for (int digit = 0; digit < 10; ++digit)
    m_digits[digit] = QPixmap(QString(":/art/digit%1.png").arg(digit));

  for (size_t i = 0; i < m_cells.size(); ++i) {
    const TimeCell& cell = kTimeCells[i];
    auto* picture = new PictureCell(this);
    picture->setGeometry(cell.base_left, 2, cell.width, kCellHeight);
    // Digit cells come first in the table and separators after them, so the first separator cell
    // takes separator0.
    const bool digit = i < kDigitCellCount;
    picture->SetPicture(digit ? m_digits[0]
                              : QPixmap(QString(":/art/separator%1.png").arg(i - kDigitCellCount)));
    m_cells[i] = picture;
  }
}

void TimeDisplay::Show(std::string_view display_text) {
  m_tags.Show(display_text);
  if (m_changed.isEmpty()) return;
  repaint(m_changed);  // now, not at the next paint cycle
  // Emptied for the next call, which would otherwise repaint these cells again.
  m_changed = QRegion();
}

void TimeDisplay::HideCell1() { m_cells[0]->hide(); }

void TimeDisplay::ApplyLayout(const MainLayout& layout) {
  setGeometry(layout.display.left, layout.display.top, layout.display.width,
              layout.display.height);
  setLineWidth(layout.display_bevel);
  for (size_t i = 0; i < m_cells.size(); ++i) {
    const LayoutRect& rect = layout.cells[i];
    m_cells[i]->setGeometry(rect.left, rect.top, rect.width, rect.height);
  }
}

void TimeDisplay::DrawDigit(int cell, int digit) {
  // Cell numbers start at 1 and the array at 0, so cell 1 is m_cells[0].
  PictureCell* picture = m_cells[cell - 1];
  picture->SetPicture(m_digits[digit]);
  m_changed += picture->geometry();
}

}  // namespace kronvik
