#include "app/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

#include "app/key_shortcut_code.h"

namespace kronvik {

KeyRouter::KeyRouter(const KeyBindings& bindings, QWidget* main_window, Runner run)
    : m_bindings(bindings), m_main_window(main_window), m_run(std::move(run)) {
  qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter() { qApp->removeEventFilter(this); }

bool KeyRouter::InProtocolWindow(QObject* receiver) const {
  if (!receiver->isWidgetType() || !m_protocol_window) return false;
  const QWidget* window = static_cast<QWidget*>(receiver)->window();
  return window == m_protocol_window && window->isActiveWindow();
}

std::optional<KeyScope> KeyRouter::ScopeOf(QObject* receiver) const {
  if (!receiver->isWidgetType()) return std::nullopt;
  const QWidget* window = static_cast<QWidget*>(receiver)->window();
  if (window == QApplication::activePopupWidget()) return KeyScope::kDesktop;
  if (window == m_main_window || InProtocolWindow(receiver)) return KeyScope::kStopwatchWindows;
  return std::nullopt;
}

bool KeyRouter::Held(const QKeyEvent& key) {
  // Qt marks the repeats it recognises; the filter also knows a key held without releases.
  const auto keycode = static_cast<uint8_t>(key.nativeScanCode());
  const bool new_press =
      keycode == 0 || m_repeats.Press(keycode, static_cast<uint32_t>(key.timestamp()));
  return key.isAutoRepeat() || !new_press;
}

bool KeyRouter::Press(QObject* receiver, QKeyEvent& key, KeyScope scope, bool override_only) {
  std::optional<Command> command = m_bindings.Find(KeyShortcutCode(key), scope);
  // The run controls take their key whatever modifiers are held.
  if (!command && scope == KeyScope::kStopwatchWindows &&
      std::find(m_run_controls.begin(), m_run_controls.end(), receiver) != m_run_controls.end())
    command = m_bindings.Find(BareKeyCode(key), KeyScope::kRunControls);
  if (!command && scope == KeyScope::kStopwatchWindows && InProtocolWindow(receiver))
    command = m_bindings.Find(KeyShortcutCode(key), KeyScope::kProtocolWindowPress);
  if (scope == KeyScope::kDesktop) {
    // The popup keeps its own keys; a hot key held acts once, and its repeats go nowhere.
    if (!command) return false;
    if (!override_only && !key.isAutoRepeat()) m_run(*command, key.timestamp());
    key.accept();
    return true;
  }
  // A held key acts once: its repeats are taken and do nothing, the Pause key's everywhere.
  const bool acts = command || key.key() == Qt::Key_Pause;
  if (!override_only && acts && Held(key)) {
    key.accept();
    return true;
  }
  if (!command) return false;
  // Claiming the override keeps the key from any shortcut; the press runs the command.
  if (!override_only) m_run(*command, key.timestamp());
  key.accept();
  return true;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
    return QObject::eventFilter(watched, event);
  auto& key = *static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyRelease && !key.isAutoRepeat()) {
    // Wherever the key went up: a box that opened under a pressed key takes its release, and
    // the key's next press is a new one all the same.
    m_repeats.Release(static_cast<uint8_t>(key.nativeScanCode()),
                      static_cast<uint32_t>(key.timestamp()));
  }
  const std::optional<KeyScope> scope = ScopeOf(watched);
  if (!scope) return QObject::eventFilter(watched, event);
  if (type == QEvent::KeyRelease) {
    if (key.isAutoRepeat()) return QObject::eventFilter(watched, event);
    const auto command =
        InProtocolWindow(watched)
            ? m_bindings.Find(KeyShortcutCode(key), KeyScope::kProtocolWindowRelease)
            : std::nullopt;
    if (!command) return QObject::eventFilter(watched, event);
    // Taken, so that the release does not come back here on its way to the window.
    m_run(*command, key.timestamp());
    key.accept();
    return true;
  }
  if (Press(watched, key, *scope, type == QEvent::ShortcutOverride)) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace kronvik
