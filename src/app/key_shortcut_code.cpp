/*
 * Translates between Qt key events and the program's shortcut codes, where one number holds a
 * virtual-key code plus flags for Shift, Ctrl and Alt. VirtualKey and QtKey are the two directions
 * for the key alone; the public functions add or strip the flags around them. A key one direction
 * learns must be added to the other too, or its menu text and its key press no longer agree.
 * Nothing here keeps state.
 */
#include "app/key_shortcut_code.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace kronvik {
namespace {

// The keypad flag splits equal Qt keys: Key_5 gives '5' from the main row and kKeyNumpad0 + 5 from
// the keypad.
ShortcutCode VirtualKey(int key, bool keypad) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return static_cast<ShortcutCode>(keypad ? kKeyNumpad0 + (key - Qt::Key_0) : key);
  // Keypad digits have returned above, so of the keypad's other keys just Enter gets through to
  // the switch.
  if (keypad && key != Qt::Key_Enter) return 0;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<ShortcutCode>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<ShortcutCode>(kKeyF1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:  // the keypad's Enter is Enter too
      return kKeyReturn;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Pause:
      return kKeyPause;
    case Qt::Key_NumLock:
      return kKeyNumLock;
    default:
      return 0;
  }
}

// Both Enter keys share one code, so the way back always gives Key_Return. A code outside the
// table, such as 0, gives Key_unknown.
Qt::Key QtKey(ShortcutCode virtual_key) {
  if (virtual_key >= '0' && virtual_key <= '9') return Qt::Key(Qt::Key_0 + (virtual_key - '0'));
  if (virtual_key >= kKeyNumpad0 && virtual_key <= kKeyNumpad0 + 9)
    return Qt::Key(Qt::Key_0 + (virtual_key - kKeyNumpad0));
  if (virtual_key >= 'A' && virtual_key <= 'Z') return Qt::Key(Qt::Key_A + (virtual_key - 'A'));
  if (virtual_key >= kKeyF1 && virtual_key < kKeyF1 + 24)
    return Qt::Key(Qt::Key_F1 + (virtual_key - kKeyF1));
  switch (virtual_key) {
    case kKeyReturn:
      return Qt::Key_Return;
    case kKeySpace:
      return Qt::Key_Space;
    case kKeyEscape:
      return Qt::Key_Escape;
    case kKeyPause:
      return Qt::Key_Pause;
    case kKeyNumLock:
      return Qt::Key_NumLock;
    default:
      return Qt::Key_unknown;
  }
}

}  // namespace

ShortcutCode KeyShortcutCode(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & Qt::MetaModifier) return 0;
  const ShortcutCode key = VirtualKey(event.key(), modifiers & Qt::KeypadModifier);
  // Leaves before the flags are added: otherwise Ctrl with an unmapped key would give a nonzero
  // code made of the flag alone.
  if (key == 0) return 0;
  ShortcutCode code = key;
  if (modifiers & Qt::ShiftModifier) code += kShift;
  if (modifiers & Qt::ControlModifier) code += kCtrl;
  if (modifiers & Qt::AltModifier) code += kAlt;
  return code;
}

// Unlike KeyShortcutCode this does not refuse the Meta key: Pause gives kKeyPause whatever is held
// with it.
ShortcutCode BareKeyCode(const QKeyEvent& event) {
  return VirtualKey(event.key(), event.modifiers() & Qt::KeypadModifier);
}

QKeyCombination KeyCombinationOf(ShortcutCode code) {
  const ShortcutCode virtual_key = code & ~(kShift | kCtrl | kAlt);
  Qt::KeyboardModifiers modifiers;
  if (code & kShift) modifiers |= Qt::ShiftModifier;
  if (code & kCtrl) modifiers |= Qt::ControlModifier;
  if (code & kAlt) modifiers |= Qt::AltModifier;
  // QtKey gives the same digit for both rows, so the keypad modifier has to carry the difference.
  if (virtual_key >= kKeyNumpad0 && virtual_key <= kKeyNumpad0 + 9) modifiers |= Qt::KeypadModifier;
  return QKeyCombination(modifiers, QtKey(virtual_key));
}

QString KeyText(ShortcutCode code) {
  return QKeySequence(KeyCombinationOf(code)).toString(QKeySequence::NativeText);
}

}  // namespace kronvik
