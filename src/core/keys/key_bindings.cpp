/*
 * Lays the start-up, activation and on/off state over the constant rows of the key table. Find
 * goes from a key to its command, while Key and Enabled start from the command and look only at
 * its row for the stopwatch windows.
 */
#include "core/keys/key_bindings.h"

namespace kronvik {

ShortcutCode KeyBindings::KeyOf(const KeyRow& row) const {
  if (row.set_at_start_up && !m_started_up) return 0;
  if (!m_main_window_active && row.key_while_inactive != 0) return row.key_while_inactive;
  return row.key;
}

bool KeyBindings::RowOn(const KeyRow& row) const {
  if (!m_enabled[Index(row.command)]) return false;
  if (row.off_while_inactive && !m_main_window_active) return false;
  return !(row.off_in_protocol_window && m_protocol_window_active);
}

std::optional<Command> KeyBindings::Find(ShortcutCode key, KeyScope scope) const {
  // Code 0 stands for no key and would otherwise match rows without a second key.
  if (key == 0) return std::nullopt;
  for (const KeyRow& row : KeyTable()) {
    // The second key is compared directly, so F8 takes a lap even before start-up has given Space.
    if (row.scope != scope || (KeyOf(row) != key && row.second_key != key)) continue;
    // The first matching row decides: if it is off, the search ends and later rows are not tried.
    return RowOn(row) ? std::optional(row.command) : std::nullopt;
  }
  return std::nullopt;
}

bool KeyBindings::Enabled(Command command) const {
  const KeyRow* row = WindowKeyRow(command);
  return row ? RowOn(*row) : m_enabled[Index(command)];
}

ShortcutCode KeyBindings::Key(Command command) const {
  const KeyRow* row = WindowKeyRow(command);
  return row ? KeyOf(*row) : 0;
}

}  // namespace kronvik
