#include "widgets/led_indicator.h"

#include <QPainter>

#include "widgets/color_value.h"

namespace kronvik {

LedIndicator::LedIndicator(QWidget* parent) : QAbstractButton(parent) {
  // The unpainted pixels show the control's own background, as a windowed control would: the
  // window's colour, not a button's.
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
  // An indicator that takes the mouse only: no focus, so no key presses it.
  setFocusPolicy(Qt::NoFocus);
  resize(kLedSize, kLedSize);
}

void LedIndicator::SetKind(LedColor kind) {
  if (kind == m_kind) return;
  m_kind = kind;
  repaint();
}

void LedIndicator::SetShape(LedShape shape) {
  if (shape == m_shape) return;
  m_shape = shape;
  repaint();
}

void LedIndicator::SetValue(bool value) {
  if (value == m_value) return;
  m_value = value;
  repaint();
  UpdateLabel();
  emit Changed();
}

void LedIndicator::SetLinkedLabel(QLabel* label) {
  if (label == m_linked_label) return;
  m_linked_label = label;
  UpdateLabel();
}

void LedIndicator::SetLabelOnText(const QString& text) {
  if (text == m_label_on_text) return;
  m_label_on_text = text;
  UpdateLabel();
}

void LedIndicator::SetLabelOffText(const QString& text) {
  if (text == m_label_off_text) return;
  m_label_off_text = text;
  UpdateLabel();
}

void LedIndicator::UpdateLabel() {
  if (m_linked_label) m_linked_label->setText(m_value ? m_label_on_text : m_label_off_text);
}

void LedIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int row = 0; row < kLedSize; ++row) {
    for (int column = 0; column < kLedSize; ++column) {
      const int entry = LedPictureEntry(m_shape, m_value, column, row);
      if (entry == 0) continue;
      painter.setPen(ToQColor(LedPaletteColor(m_kind, entry)));
      painter.drawPoint(column, row);
    }
  }
}

}  // namespace kronvik
