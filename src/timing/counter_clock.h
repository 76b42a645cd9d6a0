#pragma once

#include <cstdint>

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

}  // namespace kronvik
