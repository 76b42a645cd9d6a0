#include "app/key_shortcut_code.h"

#include <QKeyEvent>

namespace kronvik {
namespace {

ShortcutCode VirtualKey(int key, bool keypad) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return static_cast<ShortcutCode>(keypad ? kKeyNumpad0 + (key - Qt::Key_0) : key);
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

}  // namespace

ShortcutCode KeyShortcutCode(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & Qt::MetaModifier) return 0;
  const ShortcutCode key = VirtualKey(event.key(), modifiers & Qt::KeypadModifier);
  if (key == 0) return 0;
  ShortcutCode code = key;
  if (modifiers & Qt::ShiftModifier) code += kShift;
  if (modifiers & Qt::ControlModifier) code += kCtrl;
  if (modifiers & Qt::AltModifier) code += kAlt;
  return code;
}

}  // namespace kronvik
