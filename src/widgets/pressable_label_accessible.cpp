/*
 * Gives a QLabel with a ClickWatcher an accessible interface that can be pressed: Factory picks
 * such labels out, and the press action ends in the watcher's Press.
 */
#include "widgets/pressable_label_accessible.h"

#include <QLabel>

#include "widgets/click_watcher.h"

namespace kronvik {
namespace {

// Direct children only, so that a watcher of a nested widget does not count as the label's own.
ClickWatcher* WatcherOf(QObject* object) {
  return object->findChild<ClickWatcher*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

PressableLabelAccessible::PressableLabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel* PressableLabelAccessible::Label() const { return static_cast<QLabel*>(widget()); }

QString PressableLabelAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name && Label()->accessibleName().isEmpty()) return Label()->text();
  return QAccessibleWidget::text(kind);
}

QStringList PressableLabelAccessible::actionNames() const {
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PressableLabelAccessible::doAction(const QString& action) {
  if (action != pressAction()) return QAccessibleWidget::doAction(action);
  // Looked up at each press and not kept, so a watcher deleted in the meantime is simply not
  // found.
  if (ClickWatcher* watcher = WatcherOf(Label())) watcher->Press();
}

QAccessibleInterface* PressableLabelAccessible::Factory(const QString& class_name,
                                                        QObject* object) {
  // The name test comes before the cast to QLabel, which depends on it.
  if (class_name != QLatin1String("QLabel") || !WatcherOf(object)) return nullptr;
  return new PressableLabelAccessible(static_cast<QLabel*>(object));
}

}  // namespace kronvik
