#pragma once

#include <array>
#include <optional>

#include "core/window/shortcut_code.h"

namespace kronvik {

// The commands of the main window's hidden menu, in menu order.
enum class Command {
  kStartStopReset,
  kLap,
  kZoom,
  kForcedReset,
  kMenu,
  kSound,
  kSettings,
  kProtocolWindow,
  kEditProtocol,
  kMinimize,
  kCloseCalendar,
  kHelp,
  kPause,  // Num Lock: takes its key and runs nothing
  kAbout,
};

// The keys of the stopwatch window's commands: one item per command, each with its key and an
// enabled flag. It is the one place that knows the program's keys: a key press is looked
// up here before the focused control sees it.
class KeyBindings {
 public:
  struct Item {
    Command command;
    ShortcutCode key = 0;  // 0: none
    bool enabled = true;
    ShortcutCode second_key = 0;  // another key for the same command; 0: none
  };
  static constexpr size_t kItemCount = 14;

  // The items with the keys they have before start-up assigns the rest.
  KeyBindings();

  // Start-up gives the lap Space, minimising Ctrl+Space, closing the calendar Esc and
  // START/STOP/RESET Enter. F8 is a second lap key that stays the same in every window:
  // window managers take Alt+Space, the lap key while another window of ours is active.
  void AssignStartUpKeys();

  // While the protocol window is active its text takes Ctrl+C and Ctrl+A: Configuration
  // and About are disabled.
  void SetProtocolWindowActive(bool active);

  // The command whose enabled item has this key. A key of a disabled item, like a key of
  // no item, is left to the focused control.
  std::optional<Command> Find(ShortcutCode key) const;

  bool Enabled(Command command) const { return ItemOf(command).enabled; }
  void SetEnabled(Command command, bool enabled);
  ShortcutCode Key(Command command) const { return ItemOf(command).key; }
  void SetKey(Command command, ShortcutCode key);

 private:
  const Item& ItemOf(Command command) const;
  Item& Mutable(Command command) { return m_items[static_cast<size_t>(command)]; }

  std::array<Item, kItemCount> m_items;
};

}  // namespace kronvik
