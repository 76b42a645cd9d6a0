/*
 * Turns the raw mouse events of one control into Clicked and DoubleClicked through an event
 * filter. A press records whether it was the left button, and the next left release reads and
 * clears that record. The filter returns false throughout, so the control still handles its events
 * itself.
 */
#include "widgets/click_watcher.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QWidget>

namespace kronvik {

ClickWatcher::ClickWatcher(QWidget* target) : QObject(target), m_target(target) {
  target->installEventFilter(this);
  // The control's interface may have been made before it took clicks: the next look finds the
  // one that offers the press.
  if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(target))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void ClickWatcher::Press() {
  if (isSignalConnected(QMetaMethod::fromSignal(&ClickWatcher::Clicked))) {
    emit Clicked();
  } else {
    emit DoubleClicked();
  }
}

bool ClickWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_target) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      m_left_pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      const bool inside = m_target->rect().contains(mouse->position().toPoint());
      const bool click = m_left_pressed && inside;
      m_left_pressed = false;
      if (click) emit Clicked();
      break;
    }
    // The second press of a double-click arrives as this event and leaves m_left_pressed false, so
    // its release emits no second Clicked.
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) emit DoubleClicked();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace kronvik
