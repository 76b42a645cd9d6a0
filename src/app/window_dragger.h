#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace kronvik {

class StretchImage;

// Moves a window while a mouse button is held down on its background: the point grabbed
// stays under the mouse, wherever that takes the window, off the screen included.
class WindowDragger : public QObject {
  Q_OBJECT

 public:
  explicit WindowDragger(QWidget* window);

  // Any mouse button on the image grabs the window.
  void Attach(StretchImage* image);

  void Image1MouseDown(QPoint position);
  // The window's left and top follow the mouse's screen position less the grab point.
  void Image1MouseMove(QPoint global_position);
  void Image1MouseUp();

 private:
  QWidget* m_window;
  bool m_dragging = false;
  QPoint m_grab{-1, -1};
};

}  // namespace kronvik
