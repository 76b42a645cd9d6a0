#pragma once

#include <string>
#include <vector>

namespace kronvik {

// Values of the switches /A (display precision), /D (digit count) and /R (rounding
// percentage). They hold for the current process only and are never stored.
struct Switches {
  int precision = 3;
  int digits = 9;
  int rounding = 100;
};

// Examines every argument in order; anything that is not a well-formed switch, and a
// precision outside 0..3, is ignored silently. Rounding is kept within 0..100.
Switches ParseSwitches(const std::vector<std::string>& arguments);

}  // namespace kronvik
