/*
 * Chooses the accessibility interfaces for the program's widgets and installs the objects that
 * supply them. One function runs before the QApplication exists and the other after it.
 */
#include "app/program_accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

#include "ui/time_display.h"
#include "widgets/accessible_application.h"
#include "widgets/popup_announcer.h"
#include "widgets/pressable_label_accessible.h"

namespace kronvik {
namespace {

// Qt asks with the widget's own class name first, then with each base class name, until a factory
// answers. A null result passes the question on.
QAccessibleInterface* WidgetFactory(const QString& class_name, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (class_name == QLatin1String("QWidget") && widget->isWindow())
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (class_name == QLatin1String(TimeDisplay::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::StaticText);
  return PressableLabelAccessible::Factory(class_name, object);
}

}  // namespace

void InstallApplicationAccessibility() { AccessibleApplication::Install(); }

void InstallWidgetAccessibility() {
  // Qt's widgets install their factory with the QApplication; the one installed last is asked
  // first.
  QAccessible::installFactory(WidgetFactory);
  // Owned by the application, so it lives until the application is destroyed.
  new PopupAnnouncer(qApp);
}

}  // namespace kronvik
