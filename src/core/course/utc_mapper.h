#pragma once

#include <cstdint>

#include "core/clock/clock_reader.h"
#include "core/clock/counter_clock.h"

namespace kronvik {

// A moment on the system clock (UTC, nanoseconds since 1970) and how far off it may be.
struct UtcTime {
  int64_t utc_ns = 0;
  int64_t error_ns = 0;
};

// Maps the stopwatch's counter to the system clock and back. Each mapping reads a fresh bracket
// of (counter, system clock, counter) and keeps the tightest of a few, so the system clock is
// read at a known counter count; the error is half the bracket's width plus what the system
// clock may have been slewed by since the counted moment.
class UtcMapper {
 public:
  // Bracket reads per mapping: enough that one of them is not preempted.
  static constexpr int kTriples = 8;
  // The kernel slews the system clock by at most 500 ppm.
  static constexpr int64_t kSlewPartsPerMillion = 500;

  // realtime_ns: the system clock in nanoseconds. Both clocks outlive the mapper.
  UtcMapper(CounterClock& counter, ClockReader realtime_ns)
      : m_counter(counter), m_realtime_ns(realtime_ns) {}

  // The system clock's time at a counter count of the recent past (an edge's stamp).
  UtcTime ToUtc(int64_t count) const;
  // The counter count at a moment of the system clock: where another station's event lies on
  // this station's stopwatch.
  int64_t ToCount(int64_t utc_ns) const;
  // The system clock now.
  int64_t NowNs() const { return m_realtime_ns(); }

 private:
  CounterClock& m_counter;
  ClockReader m_realtime_ns;
};

// CLOCK_REALTIME in nanoseconds.
ClockReader SystemRealtimeReader();

}  // namespace kronvik
