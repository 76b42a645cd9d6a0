#include "widgets/stretched_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kronvik {

StretchedImage::StretchedImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void StretchedImage::SetPicture(const QImage& picture) {
  m_picture = picture;
  m_stretched = QPixmap();
  update();
}

void StretchedImage::paintEvent(QPaintEvent* event) {
  if (m_picture.isNull()) return;
  if (m_stretched.size() != size()) {
    m_stretched = QPixmap::fromImage(
        m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  QPainter painter(this);
  painter.drawPixmap(event->rect(), m_stretched, event->rect());
}

void StretchedImage::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->position().toPoint(), event->globalPosition().toPoint());
}

void StretchedImage::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMove(event->position().toPoint(), event->globalPosition().toPoint());
}

void StretchedImage::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseUp(event->position().toPoint(), event->globalPosition().toPoint());
}

}  // namespace kronvik
