#pragma once

#include "core/course/clock_state_source.h"

namespace kronvik {

// The kernel's clock discipline values as adjtimex reports them: its return value (TIME_OK ..
// TIME_ERROR), the status bits, and the estimated and maximum error in microseconds.
struct KernelClockReport {
  int clock_state = 0;
  int status = 0;
  long estimated_error_us = 0;
  long maximum_error_us = 0;
};

// Synchronised only while the time service says so (STA_UNSYNC clear) and the kernel is not in
// its error state.
ClockState ClockStateOf(const KernelClockReport& report);

// The system clock's state read with clock_adjtime without changing anything, which needs no
// privilege. A failed read counts as a clock that is not synchronised.
class KernelClockState : public ClockStateSource {
 public:
  ClockState Read() override;
};

}  // namespace kronvik
