#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "timing/clock_reader.h"
#include "timing/counter_clock.h"
#include "timing/mm_timer_thread.h"
#include "timing/scheduling.h"
#include "timing/timer_platform.h"

namespace kronvik {

// The program's clock: the processor's timestamp counter when it has one, else the performance
// counter, with its rate measured at construction. Optionally runs a periodic worker thread.
// Everything but ReadCounter belongs to the owner's thread.
class THighResTimer final : public CounterClock {
 public:
  // Real clocks and CPUID. Blocks about 1.01 s to calibrate when the timestamp counter is used.
  THighResTimer();
  // The platform must outlive the timer.
  explicit THighResTimer(TimerPlatform& platform);
  // Stops the worker thread first.
  ~THighResTimer() override;
  THighResTimer(const THighResTimer&) = delete;
  THighResTimer& operator=(const THighResTimer&) = delete;

  int64_t ReadCounter() override { return m_reader(); }
  double CountSpeed() const override { return m_countSpeed; }
  // Measures CountSpeed over the given time; waits only when the timestamp counter is the clock.
  void Calibrate(uint32_t milliseconds);

  uint32_t Accuracy() const { return m_accuracy; }
  void SetAccuracy(uint32_t accuracy);
  uint32_t Resolution() const { return m_resolution; }
  void SetResolution(uint32_t resolution);
  uint32_t MinAccuracy() const { return m_minAccuracy; }
  uint32_t MinResolution() const { return m_minResolution; }
  TThreadClass ThreadClass() const { return m_threadClass; }
  void SetThreadClass(TThreadClass threadClass);
  TThreadPriority ThreadPriority() const { return m_threadPriority; }
  void SetThreadPriority(TThreadPriority threadPriority);
  bool TSC() const { return m_tsc; }
  bool UseTSC() const { return m_useTsc; }
  void SetUseTSC(bool useTsc);
  bool Enabled() const { return m_thread != nullptr; }
  void SetEnabled(bool enabled);

  // The worker thread's latest count and tick event; 0 and false while disabled.
  int64_t LatestCount() const;
  bool WaitForTick(std::chrono::milliseconds timeout);

 private:
  // On NT-family systems; Linux has the same 1 ms timer floor.
  static constexpr uint32_t kMinAccuracy = 1;

  explicit THighResTimer(std::unique_ptr<TimerPlatform> ownedPlatform);
  bool DetectTsc();
  void SelectReader();

  std::unique_ptr<TimerPlatform> m_ownedPlatform;
  TimerPlatform& m_platform;
  uint32_t m_minAccuracy = kMinAccuracy;
  uint32_t m_minResolution = 0;
  uint32_t m_accuracy = 0;
  uint32_t m_resolution = kMinAccuracy;
  TThreadClass m_threadClass = TThreadClass::tcNormal;
  TThreadPriority m_threadPriority = TThreadPriority::tpNormal;
  std::unique_ptr<TMMTimerThread> m_thread;
  bool m_tsc = false;
  bool m_useTsc = false;
  ClockReader m_reader;
  double m_countSpeed = 0;
};

}  // namespace kronvik
