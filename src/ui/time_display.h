#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>
#include <string_view>

#include "core/layout/main_layout.h"
#include "core/stopwatch/digit_cell_cache.h"

class QTimer;

namespace kronvik {

// The black display panel with its twelve picture cells, painted by the panel itself.
// A refresh redraws only the digit cells whose digit changed, at once, in one repaint.
// Its accessible name is the time it shows, for a screen reader.
class TimeDisplay : public QFrame, private DigitCellPainter {
  Q_OBJECT

 public:
  // A running time is told to a screen reader at most this often.
  static constexpr int kSpeakIntervalMs = 1000;
  // How long the digits stay dark when the display blinks.
  static constexpr int kBlinkMs = 300;

  TimeDisplay(int precision, QWidget* parent);

  // Draws the changed digits of a full-form clock text. The accessible name follows at most
  // once in kSpeakIntervalMs, and then with the latest time.
  void Show(std::string_view display_text);
  // The accessible name becomes the time shown now, and a screen reader hears of it even when
  // the time stayed the same: after a command (START, STOP, a lap, RESET, pause).
  void SpeakTime();
  // The digits go dark for kBlinkMs and come back: a warning for the eye.
  void Blink();
  bool Blanked() const { return m_blanked; }
  // Cell 1, the thousandths, is hidden below precision 3.
  void HideThousandths() { m_thousandths_visible = false; }
  void ApplyLayout(const MainLayout& layout);

  // Cells are numbered 1 to 12; rectangles are inside the panel.
  QRect CellRect(int number) const { return m_cells[number - 1]; }
  bool CellVisible(int number) const { return number != 1 || m_thousandths_visible; }
  int ShownDigit(int number) const { return m_shown_digits.ShownDigit(number); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawDigit(int cell, int digit) override;
  const QPixmap& Picture(int cell) const;

  void StretchPictures();

  // The pictures drawn for the screen: the digits 0 to 9; the colon, point and comma.
  std::array<QImage, 10> m_digit_art;
  std::array<QImage, 3> m_separator_art;
  // The pictures stretched to the cells' size, so a tick only copies them.
  std::array<QPixmap, 10> m_digits;
  std::array<QPixmap, 3> m_separators;
  std::array<QRect, 12> m_cells;  // where each cell lies, at the current zoom
  std::array<int, 9> m_shown{};   // the digit each digit cell shows
  bool m_thousandths_visible = true;
  DigitCellCache m_shown_digits;
  QRegion m_changed;  // cells drawn during the current refresh
  QString m_text;     // the display text shown
  QElapsedTimer m_spoken;
  QTimer* m_speak_later;
  bool m_blanked = false;
};

}  // namespace kronvik
