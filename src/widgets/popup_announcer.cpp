/*
 * Filters the events of the whole application and, while accessibility is active, reports the
 * application's children as reordered when a popup window is shown or hidden.
 */
#include "widgets/popup_announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace kronvik {

PopupAnnouncer::PopupAnnouncer(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
}

bool PopupAnnouncer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->windowType() == Qt::Popup && QAccessible::isActive()) {
    QAccessibleEvent reorder(qApp, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
  }
  // The base returns false, so the event still reaches its receiver.
  return QObject::eventFilter(watched, event);
}

}  // namespace kronvik
