#pragma once

#include <cstdint>

namespace kronvik {

// The time a countdown runs from until the user sets another: one minute.
inline constexpr int32_t kDefaultCountdownPresetMs = 60000;

}  // namespace kronvik
