#include "widgets/color_swatch.h"

#include <qdrawutil.h>
#include <QPainter>

namespace kronvik {
namespace {

constexpr QSize kDefaultSize(57, 21);
// The focus frame lies this far inside the bevel.
constexpr int kFocusInset = 3;

// Black on a light colour, white on a dark one: the focus shows on any colour.
QColor Contrasting(const QColor& color) { return qGray(color.rgb()) > 127 ? Qt::black : Qt::white; }

}  // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  resize(kDefaultSize);
}

void ColorSwatch::SetColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  update();
}

QSize ColorSwatch::sizeHint() const { return kDefaultSize; }

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QBrush fill(m_color);
  qDrawShadePanel(&painter, rect(), palette(), true, 1, &fill);
  if (!hasFocus()) return;
  painter.setPen(QPen(Contrasting(m_color), 1, Qt::DotLine));
  painter.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
}

}  // namespace kronvik
