#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kronvik {

// Tells a key's first press from the presses X repeats while it is held. Repeats come as presses
// without a release between them or, without detectable auto-repeat, as a release and a press
// with the same time stamp. Times are the X server's milliseconds, which wrap; kNoTime is a key
// without one (Qt's screen reader bridge hands keys on without their time), whose repeats only
// the missing release tells.
class KeyRepeatFilter {
 public:
  static constexpr uint32_t kNoTime = 0;

  // True for a new press of `keycode`, false for a repeat.
  bool Press(uint8_t keycode, uint32_t time);
  void Release(uint8_t keycode, uint32_t time);

 private:
  struct KeyState {
    bool down = false;
    uint32_t last_press = 0;
    std::optional<uint32_t> released_at;
  };
  std::array<KeyState, 256> m_keys{};
};

}  // namespace kronvik
