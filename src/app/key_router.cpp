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

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && Routes(watched)) {
    const auto command = m_bindings.Find(KeyShortcutCode(*static_cast<QKeyEvent*>(event)));
    if (command) {
      // Claiming the override keeps the key from any shortcut; the press runs the command.
      if (type == QEvent::KeyPress) m_run(*command);
      event->accept();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kronvik
