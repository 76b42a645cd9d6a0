#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace kronvik {

// An image control: shows its picture stretched to its own size and reports the mouse in
// its own and in screen coordinates.
class StretchedImage : public QWidget {
  Q_OBJECT

 public:
  explicit StretchedImage(QWidget* parent = nullptr);

  const QImage& Picture() const { return m_picture; }
  void SetPicture(const QImage& picture);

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
  // The picture at the control's size, made once per picture and size: controls on top
  // of the background repaint it often.
  QPixmap m_stretched;
};

}  // namespace kronvik
