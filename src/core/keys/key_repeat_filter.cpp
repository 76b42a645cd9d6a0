#include "core/keys/key_repeat_filter.h"

namespace kronvik {
namespace {

// Longer than any auto-repeat delay in use. A key still counted as held after this long without a
// repeat lost its release (another grab took it), so its next press is a new one again.
constexpr uint32_t kMaxRepeatGap = 2000;

}  // namespace

bool KeyRepeatFilter::Press(uint8_t keycode, uint32_t time) {
  KeyState& key = m_keys[keycode];
  const bool released_at_once = time != kNoTime && key.released_at == time;
  const bool repeat = (key.down && time - key.last_press < kMaxRepeatGap) || released_at_once;
  key.down = true;
  key.last_press = time;
  key.released_at.reset();
  return !repeat;
}

void KeyRepeatFilter::Release(uint8_t keycode, uint32_t time) {
  KeyState& key = m_keys[keycode];
  key.down = false;
  key.released_at = time;
}

}  // namespace kronvik
