#pragma once

#include <QGraphicsEffect>

class QWidget;

namespace kronvik {

// Paints a window and its controls at an opacity, as one picture, into the pixels' alpha: for a
// compositor that shows the alpha but ignores the window's opacity property.
class WindowAlphaEffect : public QGraphicsEffect {
  Q_OBJECT

 public:
  // `opacity` from 0 (invisible) to 1 (opaque).
  WindowAlphaEffect(QWidget* window, qreal opacity);

 protected:
  void draw(QPainter* painter) override;

 private:
  QWidget* m_window;
  qreal m_opacity;
};

}  // namespace kronvik
