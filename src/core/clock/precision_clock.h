#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "core/clock/clock_bracket.h"
#include "core/clock/clock_reader.h"
#include "core/clock/clock_sampler_thread.h"
#include "core/clock/counter_clock.h"
#include "core/clock/scheduling.h"
#include "core/clock/suspend_aware_counter.h"
#include "core/clock/suspend_watch.h"
#include "core/clock/timer_platform.h"

namespace kronvik {

// The program's clock: the processor's timestamp counter when it is invariant (it ticks at one
// rate in every power state), else the performance counter. A run that spans a suspend to RAM
// reads the wall time that passed, the sleep included. Optionally runs a periodic worker thread.
// ReadCounter and CountSpeed serve any thread; everything else belongs to the owner's thread.
class PrecisionClock final : public CounterClock {
 public:
  // Real clocks and CPUID. Returns after a short calibration of some tens of milliseconds; the
  // full one-second calibration goes on in the background and then replaces CountSpeed.
  PrecisionClock();
  // The same on the given platform, which must outlive the timer.
  explicit PrecisionClock(TimerPlatform& platform);
  // Stops the worker thread first.
  ~PrecisionClock() override;
  PrecisionClock(const PrecisionClock&) = delete;
  PrecisionClock& operator=(const PrecisionClock&) = delete;

  int64_t ReadCounter() override { return m_counter.Read(); }
  double CountSpeed() const override { return m_count_speed.load(std::memory_order_relaxed); }
  // Measures CountSpeed over the given time, blocking; waits only when the timestamp counter is
  // the clock. Ends a background calibration first.
  void Calibrate(uint32_t milliseconds);
  // Waits until the full calibration has set CountSpeed; false when the timeout passed first.
  bool WaitForCalibration(std::chrono::milliseconds timeout);

  uint32_t Accuracy() const { return m_accuracy; }
  void SetAccuracy(uint32_t accuracy);
  uint32_t Resolution() const { return m_resolution; }
  void SetResolution(uint32_t resolution);
  uint32_t MinAccuracy() const { return m_min_accuracy; }
  uint32_t MinResolution() const { return m_min_resolution; }
  ProcessPriority WorkerProcessPriority() const { return m_thread_class; }
  void SetWorkerProcessPriority(ProcessPriority thread_class);
  ThreadPriority WorkerThreadPriority() const { return m_thread_priority; }
  void SetWorkerThreadPriority(ThreadPriority thread_priority);
  // The processor has an invariant timestamp counter.
  bool HasInvariantTsc() const { return m_tsc; }
  bool UsesTsc() const { return m_use_tsc; }
  // Changes the clock; must not run beside ReadCounter on another thread.
  void SetUseTsc(bool use_tsc);
  bool Enabled() const { return m_thread != nullptr; }
  void SetEnabled(bool enabled);

  // The worker thread's latest count and tick event; 0 and false while disabled.
  int64_t LatestCount() const;
  bool WaitForTick(std::chrono::milliseconds timeout);

 private:
  // On NT-family systems; Linux has the same 1 ms timer floor.
  static constexpr uint32_t kMinAccuracy = 1;

  explicit PrecisionClock(std::unique_ptr<TimerPlatform> owned_platform);
  bool DetectTsc();
  void SelectReader();
  double PerformanceCountsPerMicrosecond();
  ClockBracket ReadBracket();
  // Counts per microsecond of the selected clock from `begin` until now.
  double CountSpeedSince(const ClockBracket& begin);
  // Background: measures from `begin` until the full calibration time has passed.
  void Refine(ClockBracket begin, std::stop_token stop);
  void StopRefinement();
  void MarkCalibrated();
  void ApplyWorkerScheduling();

  std::unique_ptr<TimerPlatform> m_owned_platform;
  TimerPlatform& m_platform;
  uint32_t m_min_accuracy = kMinAccuracy;
  uint32_t m_min_resolution = 0;
  uint32_t m_accuracy = 0;
  uint32_t m_resolution = kMinAccuracy;
  ProcessPriority m_thread_class = ProcessPriority::kNormal;
  ThreadPriority m_thread_priority = ThreadPriority::kNormal;
  bool m_tsc = false;
  bool m_use_tsc = false;
  ClockReader m_reader;
  std::atomic<double> m_count_speed = 0;
  SuspendAwareCounter m_counter;

  std::mutex m_calibration_mutex;
  std::condition_variable m_calibration_done;
  bool m_calibrated = false;

  // Threads last: they use the members above and end before those are destroyed.
  std::unique_ptr<ClockSamplerThread> m_thread;
  std::jthread m_refinement;  // its destructor stops and joins it
  std::unique_ptr<SuspendWatch> m_suspend_watch;
};

}  // namespace kronvik
