/*
 * Pairs a counter with a reference clock by repeated reading, and derives the counter's rate from
 * two such pairs.
 */
#include "core/clock/clock_bracket.h"

#include <limits>

namespace kronvik {

ClockBracket ReadTightestBracket(const ClockReader& counter, const ClockReader& reference,
                                 int triples) {
  // If no triple is usable, the caller gets this start value back, recognisable by its maximal
  // width.
  ClockBracket tightest{0, 0, std::numeric_limits<int64_t>::max()};
  for (int triple = 0; triple < triples; ++triple) {
    const int64_t before = counter();
    const int64_t at = reference();
    const int64_t after = counter();
    const int64_t width = after - before;
    // A counter that ran backwards (reads on two processors out of step) brackets nothing.
    if (width < 0 || width >= tightest.width) continue;
    // Counter reads of 100 and 108 give a midpoint of 104 and a width of 8.
    tightest = {before + width / 2, at, width};
  }
  return tightest;
}

double CountSpeedBetween(const ClockBracket& begin, const ClockBracket& end,
                         double reference_per_microsecond) {
  const double microseconds =
      static_cast<double>(end.reference - begin.reference) / reference_per_microsecond;
  return static_cast<double>(end.counter - begin.counter) / microseconds;
}

}  // namespace kronvik
