/*
 * Adds the visible popups to the application's accessible children, numbered after Qt's own. The
 * three overrides must agree on that numbering, and they list the popups anew on each call, so an
 * index holds only until a window or popup opens or closes.
 */
#include "widgets/accessible_application.h"

#include <QApplication>
#include <QWidget>

namespace kronvik {
namespace {

QAccessibleInterface* ApplicationFactory(const QString& class_name, QObject* object) {
  // Only the application object gets this interface; null leaves other objects to Qt's remaining
  // factories.
  if (class_name == QLatin1String("QApplication") && object == qApp)
    return new AccessibleApplication;
  return nullptr;
}

}  // namespace

QList<QWidget*> AccessibleApplication::OpenPopups() {
  QList<QWidget*> popups;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowType() == Qt::Popup) popups << widget;
  return popups;
}

int AccessibleApplication::childCount() const {
  return QAccessibleApplication::childCount() + static_cast<int>(OpenPopups().size());
}

QAccessibleInterface* AccessibleApplication::child(int index) const {
  const int windows = QAccessibleApplication::childCount();
  if (index < windows) return QAccessibleApplication::child(index);
  const QList<QWidget*> popups = OpenPopups();
  // With 2 windows, index 3 is popup 1; a popup closed since the count was taken gives null.
  const qsizetype popup = index - windows;
  return popup < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(popup)) : nullptr;
}

int AccessibleApplication::indexOfChild(const QAccessibleInterface* child) const {
  const int index = QAccessibleApplication::indexOfChild(child);
  if (index >= 0 || !child) return index;
  // An object that is no widget casts to null, which is not in the list, and so gives -1.
  const auto popup = OpenPopups().indexOf(qobject_cast<QWidget*>(child->object()));
  return popup < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(popup);
}

void AccessibleApplication::Install() { QAccessible::installFactory(ApplicationFactory); }

}  // namespace kronvik
