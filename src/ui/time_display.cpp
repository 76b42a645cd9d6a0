/*
 * Paints the time from ready-made cell pictures and tells it to screen readers at a slower pace.
 * Show hands the text to the digit cache, whose DrawDigit calls record each digit and gather its
 * cell in m_changed; Show then repaints that region and paintEvent copies the pictures in. The
 * pictures are cut to the cell sizes, so StretchPictures must follow a change of m_cells.
 */
#include "ui/time_display.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "widgets/picture_for_ratio.h"

namespace kronvik {

TimeDisplay::TimeDisplay(int precision, QWidget* parent)
    : QFrame(parent), m_shown_digits(*this, precision), m_speak_later(new QTimer(this)) {
  setObjectName("TimeDisplay");
  setAccessibleDescription(tr("The time of the run"));
  m_speak_later->setSingleShot(true);
  connect(m_speak_later, &QTimer::timeout, this, &TimeDisplay::SpeakTime);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The panel paints every pixel itself: black face, bevel, cells.
  setAttribute(Qt::WA_OpaquePaintEvent);

  const qreal ratio = devicePixelRatioF();
  for (int digit = 0; digit < 10; ++digit)
    m_digit_art[digit] = PictureForRatio(QString(":/art/digit%1.png").arg(digit), ratio);
  for (int i = 0; i < 3; ++i)
    m_separator_art[i] = PictureForRatio(QString(":/art/separator%1.png").arg(i), ratio);
  for (size_t i = 0; i < m_cells.size(); ++i)
    m_cells[i] = QRect(kDisplayCells[i].base_left, 2, kDisplayCells[i].width, kCellHeight);
  StretchPictures();
}

void TimeDisplay::Show(std::string_view display_text) {
  m_changed = QRegion();
  m_shown_digits.Show(display_text);
  if (!m_changed.isEmpty()) repaint(m_changed);  // now, not at the next paint cycle
  m_text = QString::fromLatin1(display_text.data(), static_cast<qsizetype>(display_text.size()));
  // A running timer reads m_text when it fires, so it tells the newest time without being started
  // again.
  if (m_speak_later->isActive() || m_text == accessibleName()) return;
  // With the last name set 400 ms ago the wait is 600 ms; before the first one m_spoken is invalid
  // and the name is set at once.
  const qint64 wait = m_spoken.isValid() ? kSpeakIntervalMs - m_spoken.elapsed() : 0;
  if (wait > 0) {
    m_speak_later->start(static_cast<int>(wait));
  } else {
    m_spoken.start();
    setAccessibleName(m_text);
  }
}

void TimeDisplay::SpeakTime() {
  // Drops a pending announcement, which this one replaces; the restarted clock makes the next
  // running time wait the full interval.
  m_speak_later->stop();
  m_spoken.start();
  if (m_text != accessibleName()) {
    setAccessibleName(m_text);  // tells a screen reader itself
    return;
  }
  // The name stayed the same, so the event is sent by hand to have it told again.
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void TimeDisplay::Blink() {
  m_blanked = true;
  repaint();
  QTimer::singleShot(kBlinkMs, this, [this] {
    m_blanked = false;
    update();
  });
}

void TimeDisplay::ApplyLayout(const MainLayout& layout) {
  setGeometry(layout.display.left, layout.display.top, layout.display.width, layout.display.height);
  setLineWidth(layout.display_bevel);
  for (size_t i = 0; i < m_cells.size(); ++i) {
    const LayoutRect& rect = layout.cells[i];
    m_cells[i] = QRect(rect.left, rect.top, rect.width, rect.height);
  }
  StretchPictures();
  update();
}

void TimeDisplay::StretchPictures() {
  // Pixel art grows by repeating pixels, so the segments stay sharp; it fills the cell's
  // device pixels.
  const qreal ratio = devicePixelRatioF();
  const auto stretch = [ratio](const QImage& art, const QRect& cell) {
    // A cell of 10 by 20 at ratio 1.5 needs a picture of 15 by 30 pixels.
    const QSize pixels = (QSizeF(cell.size()) * ratio).toSize();
    QImage stretched = art.size() == pixels
                           ? art
                           : art.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stretched.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(stretched);
  };
  // The ten digits take the size of cell 1, so the digit cells must share one size; each separator
  // is cut to its own cell.
  for (size_t i = 0; i < m_digits.size(); ++i) m_digits[i] = stretch(m_digit_art[i], m_cells[0]);
  for (size_t i = 0; i < m_separators.size(); ++i)
    m_separators[i] = stretch(m_separator_art[i], m_cells[kDigitCellCount + i]);
}

void TimeDisplay::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.fillRect(area, Qt::black);
  // While blanked, the loop ends before its first cell and the black face remains.
  for (int number = 1; !m_blanked && number <= static_cast<int>(m_cells.size()); ++number) {
    if (CellVisible(number) && m_cells[number - 1].intersects(area))
      painter.drawPixmap(m_cells[number - 1], Picture(number));
  }
  // A repaint that stays within the contents leaves the bevel untouched, so it is drawn only when
  // the area reaches it.
  if (!contentsRect().contains(area)) drawFrame(&painter);
}

void TimeDisplay::DrawDigit(int cell, int digit) {
  // A hidden cell still records its digit, but adds nothing to repaint.
  m_shown[cell - 1] = digit;
  if (CellVisible(cell)) m_changed += m_cells[cell - 1];
}

const QPixmap& TimeDisplay::Picture(int cell) const {
  if (cell > kDigitCellCount) return m_separators[cell - kDigitCellCount - 1];
  return m_digits[m_shown[cell - 1]];
}

}  // namespace kronvik
