#include "platform/window_alpha_effect.h"

#include <QPainter>
#include <QWidget>

namespace kronvik {

WindowAlphaEffect::WindowAlphaEffect(QWidget* window, qreal opacity)
    : QGraphicsEffect(window), m_window(window), m_opacity(opacity) {}

void WindowAlphaEffect::draw(QPainter* painter) {
  QPoint offset;
  const QPixmap pixels = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
  // Qt 6.4 renders a window with a mask from the mask's top-left corner on, but says it
  // starts at the window's: the picture goes back where its pixels belong. The main window's
  // shape leaves out its top row and left column.
  const QRegion painted = m_window->mask() & m_window->rect();
  const QPoint shift = painted.isEmpty() ? QPoint() : painted.boundingRect().topLeft();
  painter->save();
  painter->setOpacity(m_opacity);
  painter->drawPixmap(offset + shift, pixels);
  painter->restore();
}

}  // namespace kronvik
