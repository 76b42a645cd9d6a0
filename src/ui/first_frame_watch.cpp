#include "ui/first_frame_watch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace kronvik {

FirstFrameWatch::FirstFrameWatch(QWidget* window, std::function<void()> step)
    : QObject(window), m_step(std::move(step)) {
  window->installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
  // Shown, the widget has its platform window, whose expose paints the first frame at once.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    watched->removeEventFilter(this);
    static_cast<QWidget*>(watched)->windowHandle()->installEventFilter(this);
  } else if (event->type() == QEvent::Expose && m_step &&
             static_cast<QWindow*>(watched)->isExposed()) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, std::exchange(m_step, nullptr));
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kronvik
