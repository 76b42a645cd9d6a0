#pragma once

#include <QObject>
#include <functional>

#include "core/window/key_bindings.h"
#include "core/window/key_repeat_filter.h"

class QKeyEvent;
class QWidget;

namespace kronvik {

// Looks up every key pressed in the main window, and in the protocol window while it is
// the active window, in the key bindings before the focused control sees it. The command of
// an enabled key runs and the key is consumed; any other key goes on as usual. A command key
// held down acts once: its auto-repeats are consumed.
class KeyRouter : public QObject {
  Q_OBJECT

 public:
  // The command with its key's time stamp.
  using Runner = std::function<void(Command, quint64)>;
  KeyRouter(const KeyBindings& bindings, QWidget* main_window, Runner run);
  ~KeyRouter() override;

  // The protocol window is created after the main window.
  void SetProtocolWindow(QWidget* window) { m_protocol_window = window; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Routes(QObject* receiver) const;
  // The press is an auto-repeat of a key held down.
  bool Held(const QKeyEvent& key);

  const KeyBindings& m_bindings;
  QWidget* m_main_window;
  QWidget* m_protocol_window = nullptr;
  Runner m_run;
  KeyRepeatFilter m_repeats;
};

}  // namespace kronvik
