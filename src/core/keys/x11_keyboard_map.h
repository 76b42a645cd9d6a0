#pragma once

#include <cstdint>
#include <vector>

namespace kronvik {

// The X server's keyboard and modifier mappings as the core protocol reports them, read for
// grabbing keys: which key codes carry a key symbol and which modifier bits the lock keys set.
class X11KeyboardMap {
 public:
  // `keysyms` holds `keysymsPerKeycode` symbols for each key code from `minKeycode` on;
  // `modifierKeycodes` holds `keycodesPerModifier` key codes (0 = none) for each of the eight
  // modifiers Shift, Lock, Control, Mod1 ... Mod5.
  X11KeyboardMap(uint8_t min_keycode, int keysyms_per_keycode, std::vector<uint32_t> keysyms,
                 int keycodes_per_modifier, std::vector<uint8_t> modifier_keycodes);

  // Every key code that produces `keysym` in some group or level, ascending.
  std::vector<uint8_t> KeycodesOf(uint32_t keysym) const;
  // The modifier bits set by the keys that produce `keysym`; 0 when no modifier has one.
  uint16_t ModifierMaskOf(uint32_t keysym) const;
  // Caps Lock and Num Lock: bits a hot key ignores, so it works in every lock state.
  uint16_t LockMask() const { return m_lock_mask; }
  // `modifiers` without lock bits, then with each combination of them, each once.
  std::vector<uint16_t> LockVariants(uint16_t modifiers) const;

 private:
  uint8_t m_min_keycode = 0;
  int m_keysyms_per_keycode = 0;
  std::vector<uint32_t> m_keysyms;
  int m_keycodes_per_modifier = 0;
  std::vector<uint8_t> m_modifier_keycodes;
  // Worked out once from the mappings above, as every key event asks for it. The mappings are
  // read when the hot keys are switched on; a later remap (a keyboard layout switch, say) is not
  // followed until they are switched on again.
  uint16_t m_lock_mask = 0;
};

}  // namespace kronvik
