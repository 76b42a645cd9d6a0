/*
 * Paints a picture stretched over the whole widget and passes mouse events on as signals.
 * SetPicture drops the stretched copy; the next paintEvent makes a new one when size or device
 * pixel ratio no longer match, and then draws only the exposed part of it.
 */
#include "widgets/stretched_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "widgets/picture_for_ratio.h"

namespace kronvik {

StretchedImage::StretchedImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void StretchedImage::SetPicture(const QImage& picture, const QString& drawings) {
  m_picture = picture;
  m_drawings = drawings;
  m_stretched = QPixmap();
  update();
}

void StretchedImage::paintEvent(QPaintEvent* event) {
  if (m_picture.isNull()) return;
  const qreal ratio = devicePixelRatioF();
  // The copy is made in device pixels: a widget of 100 by 50 at ratio 1.5 needs 150 by 75.
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (m_stretched.size() != pixels || m_stretched.devicePixelRatio() != ratio) {
    const bool larger = pixels.width() > m_picture.width() || pixels.height() > m_picture.height();
    // The larger drawings are read only when needed, and not kept: one stretched copy is.
    const QImage source =
        larger && !m_drawings.isEmpty() ? DrawingForSize(m_drawings, pixels) : m_picture;
    QImage stretched = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stretched.setDevicePixelRatio(ratio);
    m_stretched = QPixmap::fromImage(stretched);
  }
  QPainter painter(this);
  const QRectF area = event->rect();
  // The target counts widget units, the source the copy's pixels: at ratio 2 the area 20 by 20 at
  // (10, 10) is read as 40 by 40 at (20, 20).
  painter.drawPixmap(area, m_stretched, QRectF(area.topLeft() * ratio, area.size() * ratio));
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
