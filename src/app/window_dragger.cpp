/*
 * Turns an image's mouse signals into a grab, follow and release cycle that moves the window, with
 * the grab point kept between the calls.
 */
#include "app/window_dragger.h"

#include <QWidget>

#include "widgets/stretched_image.h"

namespace kronvik {

WindowDragger::WindowDragger(QWidget* window) : QObject(window), m_window(window) {}

void WindowDragger::Attach(StretchedImage* image) {
  connect(image, &StretchedImage::MouseDown, this, &WindowDragger::Grab);
  connect(image, &StretchedImage::MouseMove, this,
          [this](QPoint, QPoint global_position) { Follow(global_position); });
  connect(image, &StretchedImage::MouseUp, this, &WindowDragger::Release);
}

void WindowDragger::Grab(QPoint position) {
  m_dragging = true;
  m_grab = position;
}

void WindowDragger::Follow(QPoint global_position) {
  // Grabbed at (10, 5), with the mouse now at (300, 200), the window goes to (290, 195).
  if (m_dragging) m_window->move(global_position - m_grab);
}

void WindowDragger::Release() { m_dragging = false; }

}  // namespace kronvik
