#pragma once

#include <cstdint>

namespace kronvik {

// A periodic timer that the worker thread waits on together with its wake-up descriptor.
class PeriodicTimer {
 public:
  virtual ~PeriodicTimer() = default;
  // Fires every period milliseconds with the given accuracy (0 = as precise as the system can);
  // false when the system cannot make such a timer.
  virtual bool Start(uint32_t period, uint32_t accuracy) = 0;
  virtual void Kill() = 0;
  // Becomes readable at each period; -1 when there is nothing to wait for.
  virtual int Fd() const = 0;
  // Consumes the periods that have passed, so that the descriptor waits for the next one.
  virtual void Acknowledge() = 0;
};

}  // namespace kronvik
