/*
 * Filters the whole application's events and picks out key presses sent to the open popup's
 * window. Their shortcut code is compared with the list given at construction, and a match runs
 * its command and is consumed. Other events go on untouched.
 */
#include "app/popup_hot_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/key_shortcut_code.h"

namespace kronvik {

PopupHotKeys::PopupHotKeys(Keys keys, Runner run, QObject* parent)
    : QObject(parent), m_keys(std::move(keys)), m_run(std::move(run)) {
  qApp->installEventFilter(this);
}

PopupHotKeys::~PopupHotKeys() { qApp->removeEventFilter(this); }

bool PopupHotKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const QWidget* popup = QApplication::activePopupWidget();
  if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !popup ||
      !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != popup)
    return QObject::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  const ShortcutCode code = KeyShortcutCode(key);
  for (const auto& [hot_key, command] : m_keys) {
    if (code != hot_key) continue;
    // Qt sends a ShortcutOverride before the KeyPress. The override is claimed without running
    // anything, so one press does not run the command twice; repeats are swallowed below.
    if (type == QEvent::KeyPress && !key.isAutoRepeat()) m_run(command, key.timestamp());
    event->accept();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kronvik
