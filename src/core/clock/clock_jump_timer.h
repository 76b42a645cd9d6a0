#pragma once

#include "core/clock/periodic_timer.h"

namespace kronvik {

// A timer on the wall clock that fires when its period has passed and whenever the wall clock
// jumps against the monotonic one: when it is set, and at every resume from a suspend.
class ClockJumpTimer : public PeriodicTimer {
 public:
  ClockJumpTimer();
  ~ClockJumpTimer() override;
  ClockJumpTimer(const ClockJumpTimer&) = delete;
  ClockJumpTimer& operator=(const ClockJumpTimer&) = delete;

  // The accuracy is not used.
  bool Start(uint32_t period, uint32_t accuracy) override;
  void Kill() override;
  int Fd() const override { return m_fd; }
  // Consumes the firing and arms the timer for the next period.
  void Acknowledge() override;

 private:
  bool Arm();

  int m_fd = -1;
  uint32_t m_period = 0;
};

}  // namespace kronvik
