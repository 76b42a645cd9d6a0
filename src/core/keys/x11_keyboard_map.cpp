/*
 * Searches the two flat mapping tables of the X server: key symbol to key codes, then key codes to
 * modifier bits. The constructor uses both searches to find the bit of Num Lock, which differs
 * between keyboards, and LockVariants builds on the resulting mask. X matches a grab's modifiers
 * exactly, so a key needs one grab for each lock state.
 */
#include "core/keys/x11_keyboard_map.h"

#include <algorithm>
#include <utility>

namespace kronvik {
namespace {

constexpr uint16_t kCapsLockMask = 0x02;  // the core protocol's Lock modifier
constexpr uint32_t kNumLockKeysym = 0xff7f;
constexpr uint32_t kNoSymbol = 0;

}  // namespace

// The lock mask is computed from the other members, so it must stay declared after them: members
// are initialised in the order of declaration.
X11KeyboardMap::X11KeyboardMap(uint8_t min_keycode, int keysyms_per_keycode,
                               std::vector<uint32_t> keysyms, int keycodes_per_modifier,
                               std::vector<uint8_t> modifier_keycodes)
    : m_min_keycode(min_keycode),
      m_keysyms_per_keycode(keysyms_per_keycode),
      m_keysyms(std::move(keysyms)),
      m_keycodes_per_modifier(keycodes_per_modifier),
      m_modifier_keycodes(std::move(modifier_keycodes)),
      m_lock_mask(kCapsLockMask | ModifierMaskOf(kNumLockKeysym)) {}

std::vector<uint8_t> X11KeyboardMap::KeycodesOf(uint32_t keysym) const {
  std::vector<uint8_t> keycodes;
  // Unused slots hold NoSymbol; it names no key.
  if (keysym == kNoSymbol || m_keysyms_per_keycode <= 0) return keycodes;
  for (size_t slot = 0; slot < m_keysyms.size(); ++slot) {
    if (m_keysyms[slot] != keysym) continue;
    // With a lowest key code of 8 and 4 symbols per code, slot 9 belongs to key code 8 + 9 / 4 =
    // 10.
    const size_t keycode = m_min_keycode + slot / m_keysyms_per_keycode;
    if (keycode > 255) break;
    // The slots of one key code are adjacent, so comparing with the last entry is enough to list
    // it once.
    if (keycodes.empty() || keycodes.back() != keycode) keycodes.push_back(uint8_t(keycode));
  }
  return keycodes;
}

uint16_t X11KeyboardMap::ModifierMaskOf(uint32_t keysym) const {
  const std::vector<uint8_t> keycodes = KeycodesOf(keysym);
  if (m_keycodes_per_modifier <= 0) return 0;
  uint16_t mask = 0;
  for (size_t slot = 0; slot < m_modifier_keycodes.size(); ++slot) {
    // With 2 key codes per modifier, slot 9 belongs to modifier 4, which is Mod2 with mask 0x10.
    const size_t modifier = slot / m_keycodes_per_modifier;
    if (modifier >= 8) break;
    if (std::find(keycodes.begin(), keycodes.end(), m_modifier_keycodes[slot]) != keycodes.end())
      mask |= uint16_t(1u << modifier);
  }
  return mask;
}

std::vector<uint16_t> X11KeyboardMap::LockVariants(uint16_t modifiers) const {
  const unsigned locks = LockMask();
  const unsigned base = modifiers & ~locks;
  std::vector<uint16_t> variants;
  // Walks the subsets of the lock bits in ascending order, the empty one first.
  unsigned subset = 0;
  do {
    variants.push_back(uint16_t(base | subset));
    // The subtraction carries through the bits outside the mask: for locks 0x12 the subsets run 0,
    // 0x02, 0x10, 0x12 and back to 0, which ends the loop.
    subset = (subset - locks) & locks;
  } while (subset != 0);
  return variants;
}

}  // namespace kronvik
