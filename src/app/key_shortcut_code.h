#pragma once

#include <QKeyCombination>
#include <QString>

#include "core/keys/shortcut_code.h"

class QKeyEvent;

namespace kronvik {

// The shortcut code of a key press: Shift, Ctrl and Alt added to the key's virtual-key
// code. The keypad's digits are keys of their own, not the main row's; keys the program
// has no use for, and any key with the Meta key held, give 0.
ShortcutCode KeyShortcutCode(const QKeyEvent& event);
// The same without the modifiers.
ShortcutCode BareKeyCode(const QKeyEvent& event);

// The Qt key with its modifiers of a shortcut code the program uses.
QKeyCombination KeyCombinationOf(ShortcutCode code);

// A key as the desktop writes it beside a menu item ("Ctrl+C", "F1").
QString KeyText(ShortcutCode code);

}  // namespace kronvik
