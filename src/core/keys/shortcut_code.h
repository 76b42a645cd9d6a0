#pragma once

#include <cstdint>

namespace kronvik {

// A key with its modifiers as one 16-bit code: the low byte is the virtual-key code,
// plus 8192 for Shift, 16384 for Ctrl and 32768 for Alt.
using ShortcutCode = uint16_t;

inline constexpr ShortcutCode kShift = 8192;
inline constexpr ShortcutCode kCtrl = 16384;
inline constexpr ShortcutCode kAlt = 32768;

// Virtual-key codes of the keys the program knows. Letters and main-row digits are their
// upper-case characters; the keypad's digits have codes of their own.
inline constexpr ShortcutCode kKeyReturn = 13;
inline constexpr ShortcutCode kKeyPause = 19;
inline constexpr ShortcutCode kKeyEscape = 27;
inline constexpr ShortcutCode kKeySpace = 32;
inline constexpr ShortcutCode kKeyNumpad0 = 96;
inline constexpr ShortcutCode kKeyF1 = 112;
inline constexpr ShortcutCode kKeyF3 = 114;
inline constexpr ShortcutCode kKeyF8 = 119;
inline constexpr ShortcutCode kKeyF11 = 122;
inline constexpr ShortcutCode kKeyF12 = 123;
inline constexpr ShortcutCode kKeyNumLock = 144;

}  // namespace kronvik
