#pragma once

#include <optional>

namespace kronvik {

// How translucent the stopwatch window and the settings panel turn while another program is
// active, when the user wants them translucent.
inline constexpr int kInactiveTranslucencyPercent = 50;

// The alpha (0 = invisible, 255 = opaque) a window gets for a translucency percentage
// (0 opaque .. 100 invisible): (100 - percentage) * 255 / 100. None when the window is to
// drop its translucency altogether instead: a percentage of 0 with auto_opaque.
std::optional<int> TranslucencyAlpha(int percentage, bool auto_opaque);

}  // namespace kronvik
