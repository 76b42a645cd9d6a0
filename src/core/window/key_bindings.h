#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/window/shortcut_code.h"

namespace kronvik {

// The commands of the main window's hidden menu, in menu order.
enum class HiddenCommand {
  kSSR,
  kLAP,
  kZoom,
  kReset,
  kMMenu,
  kSound,
  kCFG,
  kProtocol,
  kNotepad,
  kHide,
  kCloseCal,
  kHelp,
  kPause,  // Num Lock: takes its key and runs nothing
  kAbout,
};

// The hidden command menu `MainMenu1`: one item per command, each with its key and an
// enabled flag. It is the one place that knows the program's keys: a key press is looked
// up here before the focused control sees it.
class HiddenCommandMenu {
 public:
  struct Item {
    HiddenCommand command;
    std::string_view name;     // mSSR, mLAP, ...
    std::string_view caption;  // "SSR", "LAP", ...
    ShortcutCode key = 0;      // 0: none
    bool enabled = true;
  };
  static constexpr size_t kItemCount = 14;

  // The items with the keys they have before start-up assigns the rest.
  HiddenCommandMenu();

  // Start-up gives Lap Space, Hide Ctrl+Space, CloseCal Esc and SSR Enter.
  void AssignStartUpKeys();

  // While the protocol window is active its text takes Ctrl+C and Ctrl+A: Configuration
  // and About are disabled.
  void SetProtocolWindowActive(bool active);

  // The command whose enabled item has this key. A key of a disabled item, like a key of
  // no item, is left to the focused control.
  std::optional<HiddenCommand> Find(ShortcutCode key) const;

  const Item& item(HiddenCommand command) const;
  bool Enabled(HiddenCommand command) const { return item(command).enabled; }
  void SetEnabled(HiddenCommand command, bool enabled);
  ShortcutCode Key(HiddenCommand command) const { return item(command).key; }
  void SetKey(HiddenCommand command, ShortcutCode key);

 private:
  Item& Mutable(HiddenCommand command) { return m_items[static_cast<size_t>(command)]; }

  std::array<Item, kItemCount> m_items;
};

}  // namespace kronvik
