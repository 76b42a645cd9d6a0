/*
 * Works out the time between two events with its error bound and trust, and shows it with no more
 * digits than the bound supports.
 */
#include "core/course/time_bound.h"

#include <algorithm>
#include <limits>

#include "core/time/clock_text.h"

namespace kronvik {

int64_t ClockErrorNs(const ClockState& clock) {
  return std::min(clock.estimated_error_ns, clock.maximum_error_ns);
}

int64_t EventErrorNs(const CourseEvent& event) {
  return ClockErrorNs(event.clock) + event.mapping_error_ns;
}

BoundedTime TimeBetween(const CourseEvent& from, const CourseEvent& to, int64_t limit_ns) {
  // The two errors are added because the clocks may be off in opposite directions.
  BoundedTime time{to.utc_ns - from.utc_ns, EventErrorNs(from) + EventErrorNs(to),
                   TimeTrust::kTrusted};
  if (!from.clock.synchronised || !to.clock.synchronised) {
    time.trust = TimeTrust::kUnsynchronised;
  } else if (time.bound_ns > limit_ns) {
    time.trust = TimeTrust::kOverLimit;
  }
  return time;
}

// With a bound of 20 ms and precision 3, the 100 ms digit passes and the 10 ms digit does not, so
// one digit is shown.
int TrustedFractionDigits(int64_t bound_ns, int precision) {
  int digits = 0;
  // The unit of the next digit: 100 ms, 10 ms, 1 ms.
  for (int64_t unit_ns = 100000000; digits < precision && bound_ns <= unit_ns; unit_ns /= 10)
    ++digits;
  return digits;
}

std::string BoundedTimeText(const BoundedTime& time, const ClockFormat& format) {
  constexpr int64_t kNanosecondsPerMillisecond = 1000000;
  const ClockFormat shown{TrustedFractionDigits(time.bound_ns, format.precision), format.digits};
  // A negative time, possible when the clocks disagree, shows as zero; the upper limit keeps the
  // cast to 32 bits in range.
  const int64_t ms = std::clamp<int64_t>(time.time_ns / kNanosecondsPerMillisecond, 0,
                                         std::numeric_limits<int32_t>::max());
  return TrimEntryTime(FormatTime(static_cast<int32_t>(ms), shown), shown);
}

}  // namespace kronvik
