#include "run/time_display.h"

#include <QLabel>

namespace kronvik {

TimeDisplay::TimeDisplay(int precision, QWidget* parent)
    : QFrame(parent), m_tags(*this, precision) {
  setObjectName("lbl_StopUhr");
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  for (int digit = 0; digit < 10; ++digit)
    m_digits[digit] = QPixmap(QString(":/art/digit%1.png").arg(digit));

  for (size_t i = 0; i < m_cells.size(); ++i) {
    const TimeCell& cell = kTimeCells[i];
    auto* label = new QLabel(this);
    label->setScaledContents(true);
    label->setGeometry(cell.base_left, 2, cell.width, kCellHeight);
    const bool digit = i < kDigitCellCount;
    label->setPixmap(digit ? m_digits[0]
                           : QPixmap(QString(":/art/separator%1.png").arg(i - kDigitCellCount)));
    m_cells[i] = label;
  }
}

void TimeDisplay::Show(std::string_view display_text) { m_tags.Show(display_text); }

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
  QLabel* label = m_cells[cell - 1];
  label->setPixmap(m_digits[digit]);
  label->repaint();  // at once, not at the window's next paint cycle
}

}  // namespace kronvik
