#include "app/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/key_shortcut_code.h"

namespace kronvik {

KeyRouter::KeyRouter(const KeyBindings& bindings, QWidget* main_window, Runner run)
    : m_bindings(bindings), m_main_window(main_window), m_run(std::move(run)) {
  qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter() { qApp->removeEventFilter(this); }

bool KeyRouter::Routes(QObject* receiver) const {
  if (!receiver->isWidgetType()) return false;
  const QWidget* window = static_cast<QWidget*>(receiver)->window();
  if (window == m_main_window) return true;
  return window == m_protocol_window && window->isActiveWindow();
}

bool KeyRouter::Held(const QKeyEvent& key) {
  // Qt marks the repeats it recognises; the filter also knows a key held without releases.
  const auto keycode = static_cast<uint8_t>(key.nativeScanCode());
  const bool new_press =
      keycode == 0 || m_repeats.Press(keycode, static_cast<uint32_t>(key.timestamp()));
  return key.isAutoRepeat() || !new_press;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyRelease && Routes(watched)) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!key.isAutoRepeat())
      m_repeats.Release(static_cast<uint8_t>(key.nativeScanCode()),
                        static_cast<uint32_t>(key.timestamp()));
  }
  if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && Routes(watched)) {
    auto& key = *static_cast<QKeyEvent*>(event);
    const auto command = m_bindings.Find(KeyShortcutCode(key));
    // A held key acts once: its repeats are taken and do nothing, a command's as Pause's.
    const bool acts = command || key.key() == Qt::Key_Pause;
    if (type == QEvent::KeyPress && acts && Held(key)) {
      event->accept();
      return true;
    }
    if (command) {
      // Claiming the override keeps the key from any shortcut; the press runs the command.
      if (type == QEvent::KeyPress) m_run(*command, key.timestamp());
      event->accept();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kronvik
