#pragma once

#include <QFrame>
#include <QPixmap>
#include <QRegion>

#include <array>
#include <string_view>

#include "run/display_cells.h"
#include "shell/main_layout.h"

namespace kronvik {

class PictureCell;

// The black display panel with its twelve picture cells. Only digit cells whose digit
// changed are redrawn, at once, in one repaint of the panel.
class TimeDisplay : public QFrame, private DigitCellPainter {
  Q_OBJECT

 public:
  TimeDisplay(int precision, QWidget* parent);

  // Draws the changed digits of a full-form clock text.
  void Show(std::string_view display_text);
  // Cell 1, the thousandths, is hidden below precision 3.
  void HideCell1();
  void ApplyLayout(const MainLayout& layout);

  PictureCell* Cell(int number) const { return m_cells[number - 1]; }
  int Tag(int number) const { return m_tags.Tag(number); }

 private:
  void DrawDigit(int cell, int digit) override;

  std::array<QPixmap, 10> m_digits;  // ImageList09
  std::array<PictureCell*, 12> m_cells{};  // TimeCells
  DisplayCells m_tags;
  QRegion m_changed;  // cells drawn during the current Show
};

}  // namespace kronvik
