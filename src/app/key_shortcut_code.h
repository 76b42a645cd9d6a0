#pragma once

#include "core/window/shortcut_code.h"

class QKeyEvent;

namespace kronvik {

// The shortcut code of a key press: Shift, Ctrl and Alt added to the key's virtual-key
// code. The keypad's digits are keys of their own, not the main row's; keys the program
// has no use for, and any key with the Meta key held, give 0.
ShortcutCode KeyShortcutCode(const QKeyEvent& event);

}  // namespace kronvik
