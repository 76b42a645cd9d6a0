#pragma once

#include <array>
#include <optional>

#include "core/keys/key_table.h"

namespace kronvik {

// The keys of the key table as they stand while the program runs: set at start-up, switched by
// the windows' activation, and each command on or off. A key press is looked up here before the
// focused control sees it.
class KeyBindings {
 public:
  // Gives the keys that start-up sets: Enter, Space, Ctrl+Space and Esc.
  void AssignStartUpKeys() { m_started_up = true; }
  // While another window is active the lap key moves to Alt+Space, and the forced reset and
  // minimising are off.
  void SetMainWindowActive(bool active) { m_main_window_active = active; }
  // While the protocol window is active its text takes Ctrl+C and Ctrl+A: Configuration and
  // About are off.
  void SetProtocolWindowActive(bool active) { m_protocol_window_active = active; }

  // The command of the key where it acts. The key of a command that is off, like a key of no
  // command, is left to the focused control.
  std::optional<Command> Find(ShortcutCode key, KeyScope scope) const;
  std::optional<Command> Find(ShortcutCode key) const {
    return Find(key, KeyScope::kStopwatchWindows);
  }

  bool Enabled(Command command) const;
  // The run control switches the lap on and off.
  void SetEnabled(Command command, bool enabled) { m_enabled[Index(command)] = enabled; }
  // The key of a command in the stopwatch windows as it stands; 0 for none.
  ShortcutCode Key(Command command) const;

 private:
  static size_t Index(Command command) { return static_cast<size_t>(command); }
  ShortcutCode KeyOf(const KeyRow& row) const;
  bool RowOn(const KeyRow& row) const;

  bool m_started_up = false;
  bool m_main_window_active = true;
  bool m_protocol_window_active = false;
  std::array<bool, kCommandCount> m_enabled = [] {
    std::array<bool, kCommandCount> all{};
    all.fill(true);
    return all;
  }();
};

}  // namespace kronvik
