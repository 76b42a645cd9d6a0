#pragma once

namespace kronvik {

// The two program-wide values that shape every clock text: fraction digits shown
// (display precision, 0..3) and how many digit positions from the right are formatted.
struct ClockFormat {
  int precision = 3;
  int digits = 9;
};

}  // namespace kronvik
