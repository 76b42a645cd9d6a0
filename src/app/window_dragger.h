#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace kronvik {

class StretchedImage;

// Moves a window while a mouse button is held down on its background: the point grabbed
// stays under the mouse, wherever that takes the window, off the screen included.
class WindowDragger : public QObject {
  Q_OBJECT

 public:
  explicit WindowDragger(QWidget* window);

  // Any mouse button on the image grabs the window.
  void Attach(StretchedImage* image);

  void Grab(QPoint position);
  // The window's left and top follow the mouse's screen position less the grab point.
  void Follow(QPoint global_position);
  void Release();

 private:
  QWidget* m_window;
  bool m_dragging = false;
  QPoint m_grab{-1, -1};
};

}  // namespace kronvik
