#pragma once

#include <span>

#include "core/keys/shortcut_code.h"

namespace kronvik {

// What a key can run. The first fourteen are the stopwatch window's hidden menu, in its order.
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
  kTakeNumLock,  // takes Num Lock from the focused control and runs nothing
  kAbout,
  kPause,                // pause and continue
  kCloseProtocolWindow,  // the protocol window, or what it has open, closes
  kFindInProtocol,       // the protocol window's find bar opens
  kFindNext,             // the protocol window finds what its find bar holds, after the caret
  kFindPrevious,         // or before it
};

inline constexpr int kCommandCount = static_cast<int>(Command::kFindPrevious) + 1;

// Where a key acts.
enum class KeyScope {
  // The stopwatch window, and the protocol window while that is active: looked up before the
  // focused control sees the key.
  kStopwatchWindows,
  // Only while the start button or the split list has the keyboard focus.
  kRunControls,
  // In the protocol window, when the key is released.
  kProtocolWindowRelease,
  // In the protocol window while it is active, after the stopwatch windows' keys: looked up
  // before the focused control sees the key.
  kProtocolWindowPress,
  // Anywhere on the desktop, whichever program is active: the system-wide hot keys.
  kDesktop,
};

// One key of the program: the command it runs, the key with its modifiers, where it acts and
// how it follows the windows' activation.
struct KeyRow {
  Command command = Command::kStartStopReset;
  ShortcutCode key = 0;
  KeyScope scope = KeyScope::kStopwatchWindows;
  // The key is given at start-up and not before.
  bool set_at_start_up = false;
  // The key while another window than the stopwatch window is active; 0: the same key.
  ShortcutCode key_while_inactive = 0;
  // Another key for the same command that never changes; 0: none.
  ShortcutCode second_key = 0;
  // Off while another window than the stopwatch window is active.
  bool off_while_inactive = false;
  // Off while the protocol window is active, so that its text takes the key.
  bool off_in_protocol_window = false;
  // A hot key's name and description for the desktop's shortcut settings; the description is
  // English, translated in kHotKeyContext.
  const char* hot_key_id = nullptr;
  const char* hot_key_description = nullptr;
};

inline constexpr char kHotKeyContext[] = "GlobalHotKeys";

// Every key of the program, each once.
std::span<const KeyRow> KeyTable();

// The row of a command's key in the stopwatch windows; none for a command without one.
const KeyRow* WindowKeyRow(Command command);

}  // namespace kronvik
