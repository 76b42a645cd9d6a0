#pragma once

#include <cstdint>

#include "core/clock/clock_reader.h"

namespace kronvik {

// The run control's view of the clock: a free-running count and its rate.
class CounterClock {
 public:
  virtual ~CounterClock() = default;
  // One read of the selected counter: no lock, no allocation.
  virtual int64_t ReadCounter() = 0;
  // Counts per microsecond.
  virtual double CountSpeed() const = 0;
};

// ReadCounter as a plain reader, for a thread that stamps events with the clock.
inline ClockReader CounterReader(CounterClock& clock) {
  return {[](void* context) { return static_cast<CounterClock*>(context)->ReadCounter(); }, &clock};
}

}  // namespace kronvik
