#pragma once

#include <cstdint>
#include <optional>

#include "core/clock/clock_reader.h"
#include "core/clock/counter_clock.h"

namespace kronvik {

// Places an input event's time stamp from the X server on the stopwatch's counter, so a key or
// a click counts from when it happened, not from when the busy interface got to it. The server
// stamps events with milliseconds of the system's monotonic clock in 32 bits, which wrap every
// 49.7 days. A stamp is taken only when it lies in the recent past of that clock: 0 (no
// stamp), one from the future, one older than kMaxAgeMs or one of another clock (a remote
// server) leaves the command to the present count.
class EventStampMapper {
 public:
  static constexpr int64_t kMaxAgeMs = 10000;
  // The server rounds down to whole milliseconds and may read its clock coarsely.
  static constexpr int64_t kFutureSlackMs = 5;

  // monotonic_ns: the system's monotonic clock in nanoseconds. Both clocks outlive the mapper.
  EventStampMapper(CounterClock& counter, ClockReader monotonic_ns)
      : m_counter(counter), m_monotonic_ns(monotonic_ns) {}

  // The counter reading at the stamped moment, or nothing for a stamp not to be trusted.
  std::optional<int64_t> CountAt(uint32_t stamp_ms) const;

 private:
  CounterClock& m_counter;
  ClockReader m_monotonic_ns;
};

}  // namespace kronvik
