#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace kronvik {

// An image control: shows its picture stretched to its own size in device pixels and reports
// the mouse in its own and in screen coordinates.
class StretchedImage : public QWidget {
  Q_OBJECT

 public:
  explicit StretchedImage(QWidget* parent = nullptr);

  const QImage& Picture() const { return m_picture; }
  const QString& Drawings() const { return m_drawings; }
  // `drawings`, when given, is the file `picture` was read from, with its larger drawings beside
  // it (DrawingForSize): where the control has more device pixels than `picture` has pixels,
  // the one it needs shows.
  void SetPicture(const QImage& picture, const QString& drawings = QString());

 signals:
  void MouseDown(QPoint position, QPoint global_position);
  void MouseMove(QPoint position, QPoint global_position);
  void MouseUp(QPoint position, QPoint global_position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage m_picture;
  QString m_drawings;
  // The picture at the control's size, made once per picture, size and device pixel ratio:
  // controls on top of the background repaint it often.
  QPixmap m_stretched;
};

}  // namespace kronvik
