/*
 * Holds the constant table that ties each key to a command, a scope and the conditions under which
 * it acts. KeyTable hands out all rows for searching by key, and WindowKeyRow finds the row of a
 * command. Nothing here changes at run time: the flags for start-up and activation only describe a
 * row, and KeyBindings weighs them against the present state.
 */
#include "core/keys/key_table.h"

#include <array>

#include "core/message/user_message.h"

namespace kronvik {
namespace {

using enum Command;
using enum KeyScope;

// A key may stand in several rows if their scopes differ, as Escape does for the calendar and the
// protocol window. Within one scope a repeated key would hide the later row, since
// KeyBindings::Find stops at the first match. Codes are sums: kCtrl + 'Z' is 16384 + 90 = 16474.
constexpr std::array kKeys = {
    KeyRow{.command = kStartStopReset, .key = kKeyReturn, .set_at_start_up = true},
    // Space belongs to the active window when that is another; Alt+Space and F8 still take a
    // lap, F8 also where the window manager keeps Alt+Space for itself.
    KeyRow{.command = kLap,
           .key = kKeySpace,
           .set_at_start_up = true,
           .key_while_inactive = kAlt + kKeySpace,
           .second_key = kKeyF8},
    KeyRow{.command = kZoom, .key = kCtrl + 'Z'},
    KeyRow{.command = kForcedReset, .key = '0', .off_while_inactive = true},
    KeyRow{.command = kMenu, .key = kCtrl + 'M'},
    KeyRow{.command = kSound, .key = kCtrl + 'S'},
    KeyRow{.command = kSettings, .key = kCtrl + 'C', .off_in_protocol_window = true},
    KeyRow{.command = kProtocolWindow, .key = kCtrl + 'P'},
    KeyRow{.command = kEditProtocol, .key = kCtrl + 'N'},
    KeyRow{.command = kMinimize,
           .key = kCtrl + kKeySpace,
           .set_at_start_up = true,
           .off_while_inactive = true},
    KeyRow{.command = kCloseCalendar, .key = kKeyEscape, .set_at_start_up = true},
    KeyRow{.command = kHelp, .key = kKeyF1},
    KeyRow{.command = kTakeNumLock, .key = kKeyNumLock},
    KeyRow{.command = kAbout, .key = kCtrl + 'A', .off_in_protocol_window = true},
    KeyRow{.command = kPause, .key = kKeyPause, .scope = kRunControls},
    // Its press may first have closed the calendar.
    KeyRow{.command = kCloseProtocolWindow, .key = kKeyEscape, .scope = kProtocolWindowRelease},
    KeyRow{.command = kFindInProtocol, .key = kCtrl + 'F', .scope = kProtocolWindowPress},
    KeyRow{.command = kFindNext, .key = kKeyF3, .scope = kProtocolWindowPress},
    KeyRow{.command = kFindPrevious, .key = kShift + kKeyF3, .scope = kProtocolWindowPress},
    KeyRow{.command = kStartStopReset,
           .key = kCtrl + kShift + kKeyF12,
           .scope = kDesktop,
           .hot_key_id = "start-stop-reset",
           .hot_key_description =
               KRONVIK_TRANSLATE_NOOP("GlobalHotKeys", "Start, stop or reset the stopwatch")},
    KeyRow{.command = kLap,
           .key = kCtrl + kShift + kKeyF11,
           .scope = kDesktop,
           .hot_key_id = "lap",
           .hot_key_description = KRONVIK_TRANSLATE_NOOP("GlobalHotKeys", "Take a lap")},
};

}  // namespace

// The span views an array with static storage, so rows and pointers to them stay valid while the
// program runs.
std::span<const KeyRow> KeyTable() { return kKeys; }

// The scope has to be compared too, because kLap and kStartStopReset also have a desktop row.
// kPause, found only under kRunControls, gives nullptr.
const KeyRow* WindowKeyRow(Command command) {
  for (const KeyRow& row : kKeys)
    if (row.command == command && row.scope == kStopwatchWindows) return &row;
  return nullptr;
}

}  // namespace kronvik
