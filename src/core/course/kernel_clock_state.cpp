/*
 * Reads the kernel's clock values and turns them into a clock state in nanoseconds; a failed read
 * passes through the same conversion with made-up worst values.
 */
#include "core/course/kernel_clock_state.h"

#include <sys/timex.h>
#include <time.h>

namespace kronvik {
namespace {

constexpr int64_t kNanosecondsPerMicrosecond = 1000;
// The kernel's cap of both errors while the clock is not synchronised: 16 s.
constexpr long kUnsynchronisedErrorUs = 16000000;

}  // namespace

ClockState ClockStateOf(const KernelClockReport& report) {
  // The return value is tested besides the status bit, since the kernel can report TIME_ERROR for
  // pulse-per-second faults while STA_UNSYNC is clear.
  return {.synchronised = (report.status & STA_UNSYNC) == 0 && report.clock_state >= 0 &&
                          report.clock_state != TIME_ERROR,
          .estimated_error_ns = report.estimated_error_us * kNanosecondsPerMicrosecond,
          .maximum_error_ns = report.maximum_error_us * kNanosecondsPerMicrosecond};
}

ClockState KernelClockState::Read() {
  struct timex values {};  // modes 0: read only
  const int clock_state = ::clock_adjtime(CLOCK_REALTIME, &values);
  if (clock_state < 0)
    return ClockStateOf({-1, STA_UNSYNC, kUnsynchronisedErrorUs, kUnsynchronisedErrorUs});
  return ClockStateOf({clock_state, values.status, values.esterror, values.maxerror});
}

}  // namespace kronvik
