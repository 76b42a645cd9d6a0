#include "widgets/led_indicator.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/color_value.h"

namespace kronvik {

LedIndicator::LedIndicator(QWidget* parent) : QWidget(parent) {
  // The unpainted pixels show the control's own background, as a windowed control would.
  setAutoFillBackground(true);
  resize(kLedSize, kLedSize);
}

void LedIndicator::setKind(LedColor kind) {
  if (kind == m_kind) return;
  m_kind = kind;
  repaint();
}

void LedIndicator::setShape(LedShape shape) {
  if (shape == m_shape) return;
  m_shape = shape;
  repaint();
}

void LedIndicator::setValue(bool value) {
  if (value == m_value) return;
  m_value = value;
  repaint();
  updateLabel();
  emit changed();
}

void LedIndicator::SetLinkedLabel(QLabel* label) {
  if (label == m_linked_label) return;
  m_linked_label = label;
  updateLabel();
}

void LedIndicator::setLabelOnText(const QString& text) {
  if (text == m_labelOnText) return;
  m_labelOnText = text;
  updateLabel();
}

void LedIndicator::setLabelOffText(const QString& text) {
  if (text == m_labelOffText) return;
  m_labelOffText = text;
  updateLabel();
}

void LedIndicator::updateLabel() {
  if (m_linked_label) m_linked_label->setText(m_value ? m_labelOnText : m_labelOffText);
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

void LedIndicator::mousePressEvent(QMouseEvent* event) {
  m_leftPressed = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void LedIndicator::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = m_leftPressed && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) m_leftPressed = false;
  if (click) emit clicked();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace kronvik
