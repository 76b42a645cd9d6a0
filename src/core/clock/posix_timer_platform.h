#pragma once

#include "core/clock/timer_platform.h"

namespace kronvik {

// The real services: CPUID and the timestamp counter on x86 (elsewhere there is none),
// CLOCK_MONOTONIC in nanoseconds as the performance counter and CLOCK_BOOTTIME beside it,
// timerfd, nanosleep and the scheduler calls.
class PosixTimerPlatform : public TimerPlatform {
 public:
  std::optional<CpuidRegisters> Cpuid(uint32_t leaf) override;
  ClockReader TscReader() override;
  ClockReader PerformanceCounterReader() override;
  ClockReader BootTimeReader() override;
  int64_t PerformanceFrequency() override;
  uint32_t MinimumTimerPeriod() override;
  std::unique_ptr<PeriodicTimer> CreatePeriodicTimer() override;
  void Sleep(uint32_t milliseconds) override;
  bool SleepUnlessStopped(uint32_t milliseconds, std::stop_token stop) override;
  std::unique_ptr<PeriodicTimer> CreateClockJumpTimer() override;
  Scheduling GetScheduling(pid_t thread) override;
  void SetScheduling(pid_t thread, const Scheduling& scheduling) override;
};

}  // namespace kronvik
