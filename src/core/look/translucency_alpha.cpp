/*
 * Turns a translucency percentage into a window's alpha value.
 */
#include "core/look/translucency_alpha.h"

#include <algorithm>

namespace kronvik {

std::optional<int> TranslucencyAlpha(int percentage, bool auto_opaque) {
  percentage = std::clamp(percentage, 0, 100);
  // Tested after clamping, so negative percentages count as 0 too.
  if (auto_opaque && percentage == 0) return std::nullopt;
  return (100 - percentage) * 255 / 100;
}

}  // namespace kronvik
