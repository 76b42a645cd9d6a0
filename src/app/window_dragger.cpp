#include "app/window_dragger.h"

#include <QWidget>

#include "widgets/stretched_image.h"

namespace kronvik {

WindowDragger::WindowDragger(QWidget* window) : QObject(window), m_window(window) {}

void WindowDragger::Attach(StretchImage* image) {
  connect(image, &StretchImage::mouseDown, this, &WindowDragger::Image1MouseDown);
  connect(image, &StretchImage::mouseMove, this,
          [this](QPoint, QPoint global_position) { Image1MouseMove(global_position); });
  connect(image, &StretchImage::mouseUp, this, &WindowDragger::Image1MouseUp);
}

void WindowDragger::Image1MouseDown(QPoint position) {
  m_dragging = true;
  m_grab = position;
}

void WindowDragger::Image1MouseMove(QPoint global_position) {
  if (m_dragging) m_window->move(global_position - m_grab);
}

void WindowDragger::Image1MouseUp() { m_dragging = false; }

}  // namespace kronvik
