#pragma once

#include <QObject>
#include <functional>

#include "core/window/key_bindings.h"

class QWidget;

namespace kronvik {

// Looks up every key pressed in the main window, and in the protocol window while it is
// the active window, in the hidden command menu before the focused control sees it. An
// enabled item's command runs and the key is consumed; any other key goes on as usual.
class KeyRouter : public QObject {
  Q_OBJECT

 public:
  using Runner = std::function<void(Command)>;
  KeyRouter(const KeyBindings& menu, QWidget* main_window, Runner run);
  ~KeyRouter() override;

  // The protocol window is created after the main window.
  void SetProtocolWindow(QWidget* window) { m_protocol_window = window; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Routes(QObject* receiver) const;

  const KeyBindings& m_menu;
  QWidget* m_main_window;
  QWidget* m_protocol_window = nullptr;
  Runner m_run;
};

}  // namespace kronvik
