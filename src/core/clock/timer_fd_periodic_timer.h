#pragma once

#include "core/clock/periodic_timer.h"

namespace kronvik {

// The periodic timer on a CLOCK_MONOTONIC timerfd.
class TimerFdPeriodicTimer : public PeriodicTimer {
 public:
  TimerFdPeriodicTimer();
  ~TimerFdPeriodicTimer() override;
  TimerFdPeriodicTimer(const TimerFdPeriodicTimer&) = delete;
  TimerFdPeriodicTimer& operator=(const TimerFdPeriodicTimer&) = delete;

  // Call it on the waiting thread: the accuracy becomes that thread's timer slack.
  bool Start(uint32_t period, uint32_t accuracy) override;
  void Kill() override;
  int Fd() const override { return m_fd; }
  void Acknowledge() override;

 private:
  int m_fd = -1;
};

}  // namespace kronvik
