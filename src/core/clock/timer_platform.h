#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>

#include "core/clock/clock_reader.h"
#include "core/clock/periodic_timer.h"
#include "core/clock/scheduling.h"

namespace kronvik {

struct CpuidRegisters {
  uint32_t eax = 0;
  uint32_t ebx = 0;
  uint32_t ecx = 0;
  uint32_t edx = 0;
};

// The system services of the high-resolution timer.
class TimerPlatform {
 public:
  virtual ~TimerPlatform() = default;

  // Nothing when the processor cannot answer the leaf (no CPUID, or beyond its highest leaf).
  virtual std::optional<CpuidRegisters> Cpuid(uint32_t leaf) = 0;
  virtual ClockReader TscReader() = 0;
  virtual ClockReader PerformanceCounterReader() = 0;
  // The performance counter's clock with the time the machine was suspended counted in.
  virtual ClockReader BootTimeReader() = 0;
  // Performance counter counts per second.
  virtual int64_t PerformanceFrequency() = 0;
  // Smallest period in milliseconds that the periodic timer supports.
  virtual uint32_t MinimumTimerPeriod() = 0;
  virtual std::unique_ptr<PeriodicTimer> CreatePeriodicTimer() = 0;
  virtual void Sleep(uint32_t milliseconds) = 0;
  // Sleeps like Sleep, but returns false as soon as a stop is requested.
  virtual bool SleepUnlessStopped(uint32_t milliseconds, std::stop_token stop) = 0;
  // A timer that fires at every resume from a suspend and at least every period.
  virtual std::unique_ptr<PeriodicTimer> CreateClockJumpTimer() = 0;

  // Scheduling of one kernel thread; the process id names the process's main thread.
  // Setting is best effort: without the right the system refuses silently.
  virtual Scheduling GetScheduling(pid_t thread) = 0;
  virtual void SetScheduling(pid_t thread, const Scheduling& scheduling) = 0;
};

}  // namespace kronvik
