#pragma once

#include <cstdint>

#include "core/clock/clock_reader.h"

namespace kronvik {

// One read of a reference clock pinned between two reads of a counter. The counter is taken at
// the midpoint of its two reads, so the reading is off by at most half the width.
struct ClockBracket {
  int64_t counter = 0;
  int64_t reference = 0;
  int64_t width = 0;  // counter counts between the two counter reads
};

// Takes `triples` (counter, reference, counter) readings and keeps the tightest. A thread that
// loses the processor between two reads widens its triple, so a preempted one is never chosen.
ClockBracket ReadTightestBracket(const ClockReader& counter, const ClockReader& reference,
                                 int triples);

// Counter counts per microsecond between two brackets, the reference counting
// `referencePerMicrosecond`.
double CountSpeedBetween(const ClockBracket& begin, const ClockBracket& end,
                         double reference_per_microsecond);

}  // namespace kronvik
