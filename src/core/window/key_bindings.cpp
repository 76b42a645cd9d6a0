/*
 * Keeps the key table of the window's commands and resolves a pressed key to a command. The table
 * is indexed by the command's enum value, so its rows must stay in enum order. Some rows start
 * without a key and get one from AssignStartUpKeys; later changes go through SetKey and
 * SetEnabled.
 */
#include "core/window/key_bindings.h"

namespace kronvik {

KeyBindings::KeyBindings()
    : m_items{{
          {Command::kStartStopReset},
          {Command::kLap},
          {Command::kZoom, kCtrl + 'Z'},
          {Command::kForcedReset, '0'},
          {Command::kMenu, kCtrl + 'M'},
          {Command::kSound, kCtrl + 'S'},
          {Command::kSettings, kCtrl + 'C'},
          {Command::kProtocolWindow, kCtrl + 'P'},
          {Command::kEditProtocol, kCtrl + 'N'},
          {Command::kMinimize},
          {Command::kCloseCalendar},
          {Command::kHelp, kKeyF1},
          {Command::kPause, kKeyNumLock},
          {Command::kAbout, kCtrl + 'A'},
      }} {}

void KeyBindings::AssignStartUpKeys() {
  SetKey(Command::kLap, kKeySpace);
  Mutable(Command::kLap).second_key = kKeyF8;
  SetKey(Command::kMinimize, kCtrl + kKeySpace);
  SetKey(Command::kCloseCalendar, kKeyEscape);
  SetKey(Command::kStartStopReset, kKeyReturn);
}

void KeyBindings::SetProtocolWindowActive(bool active) {
  SetEnabled(Command::kSettings, !active);
  SetEnabled(Command::kAbout, !active);
}

std::optional<Command> KeyBindings::Find(ShortcutCode key) const {
  // Items without a key or second key hold 0, so a 0 let through would match the first of them.
  if (key == 0) return std::nullopt;
  // The first item with the key decides: if it is disabled the search ends, even if a later item
  // has the same key.
  for (const Item& item : m_items)
    if (item.key == key || item.second_key == key)
      return item.enabled ? std::optional(item.command) : std::nullopt;
  return std::nullopt;
}

const KeyBindings::Item& KeyBindings::ItemOf(Command command) const {
  return m_items[static_cast<size_t>(command)];
}

void KeyBindings::SetEnabled(Command command, bool enabled) { Mutable(command).enabled = enabled; }

// Replaces the first key only; a second key, such as the lap's F8, stays.
void KeyBindings::SetKey(Command command, ShortcutCode key) { Mutable(command).key = key; }

}  // namespace kronvik
