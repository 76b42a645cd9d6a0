#include "run/picture_cell.h"

#include <QPainter>

namespace kronvik {

PictureCell::PictureCell(QWidget* parent) : QWidget(parent) {
  // The picture covers the whole cell: no background to fill first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void PictureCell::SetPicture(const QPixmap& picture) { m_picture = picture; }

void PictureCell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), m_picture);
}

}  // namespace kronvik
