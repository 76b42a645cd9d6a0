#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "core/keys/key_bindings.h"
#include "core/keys/key_repeat_filter.h"

class QKeyEvent;
class QWidget;

namespace kronvik {

// The one place key presses inside the program enter: an application-wide event filter, since a
// key must be looked up in the key bindings before the focused control sees it. It serves the
// main window, the protocol window while that is active, the run controls (the Pause key) and
// the program's open popup menus, which hold the keyboard so that the system-wide hot keys do
// not reach their grab. The command of an enabled key runs and the key is consumed; any other
// key goes on as usual. A command key held down acts once: its auto-repeats are consumed.
class KeyRouter : public QObject {
  Q_OBJECT

 public:
  // The command with its key's time stamp.
  using Runner = std::function<void(Command, quint64)>;
  KeyRouter(const KeyBindings& bindings, QWidget* main_window, Runner run);
  ~KeyRouter() override;

  // The protocol window is created after the main window.
  void SetProtocolWindow(QWidget* window) { m_protocol_window = window; }
  // The controls of the main window where the Pause key acts while they have the focus.
  void SetRunControls(std::vector<QWidget*> controls) { m_run_controls = std::move(controls); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where a key sent to receiver acts; none where the program takes no keys.
  std::optional<KeyScope> ScopeOf(QObject* receiver) const;
  bool InProtocolWindow(QObject* receiver) const;
  // A press, or with override_only its shortcut override, of key sent to receiver.
  bool Press(QObject* receiver, QKeyEvent& key, KeyScope scope, bool override_only);
  // The press is an auto-repeat of a key held down.
  bool Held(const QKeyEvent& key);

  const KeyBindings& m_bindings;
  QWidget* m_main_window;
  QPointer<QWidget> m_protocol_window;
  std::vector<QWidget*> m_run_controls;
  Runner m_run;
  KeyRepeatFilter m_repeats;
};

}  // namespace kronvik
