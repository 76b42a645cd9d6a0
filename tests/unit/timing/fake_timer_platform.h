/*
 * Stands in for the system's clocks, CPUID, scheduling calls and periodic timer, so that timer
 * tests need no real hardware timing. FakeTimerPlatform keeps its inputs and its call records in
 * public fields that a test sets and reads. The timers it creates report back to its FakeTimers
 * member, through which a test fires them and waits for starts made on another thread. The
 * platform therefore has to outlive its timers and clock readers.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "timing/event_fd.h"
#include "timing/timer_platform.h"

namespace kronvik {

// Periodic timers that fire when a test says so; records every start.
class FakeTimers {
 public:
  struct Start {
    uint32_t period;
    uint32_t accuracy;
    bool operator==(const Start&) const = default;
  };

  // Registers itself on construction and deregisters on destruction, so FakeTimers can reach the
  // current timer without owning it.
  class Timer : public PeriodicTimer {
   public:
    explicit Timer(FakeTimers& timers) : m_timers(timers) { m_timers.Made(this); }
    ~Timer() override { m_timers.Freed(this); }
    bool Start(uint32_t period, uint32_t accuracy) override {
      return m_timers.Started(period, accuracy);
    }
    void Kill() override {}
    int Fd() const override { return m_fire.Fd(); }
    void Acknowledge() override { m_fire.Drain(); }
    void Fire() { m_fire.Signal(); }

   private:
    FakeTimers& m_timers;
    EventFd m_fire;
  };

  // Fires the live timer.
  void Fire() {
    // The lock is held while firing: a worker destroying the timer meanwhile blocks in Freed, so
    // m_fire still exists for the signal. A timer must be live at this point.
    std::lock_guard lock(m_mutex);
    m_live->Fire();
  }
  // Waits until the timer has been started count times in all; false after five seconds.
  bool WaitForStarts(size_t count) {
    std::unique_lock lock(m_mutex);
    // The predicate looks at the running total, so a count reached before the call returns at once
    // and no notification can be missed.
    return m_changed.wait_for(lock, std::chrono::seconds(5),
                              [&] { return m_starts.size() >= count; });
  }
  // Returns a copy taken under the lock, so a test can compare it while the worker records further
  // starts.
  std::vector<Start> Starts() {
    std::lock_guard lock(m_mutex);
    return m_starts;
  }

  int made = 0;
  int freed = 0;

 private:
  void Made(Timer* timer) {
    std::lock_guard lock(m_mutex);
    ++made;
    m_live = timer;
  }
  void Freed(Timer* timer) {
    std::lock_guard lock(m_mutex);
    ++freed;
    // Freeing an older timer after a newer one was made must not clear the pointer to the newer
    // one.
    if (m_live == timer) m_live = nullptr;
  }
  bool Started(uint32_t period, uint32_t accuracy) {
    {
      std::lock_guard lock(m_mutex);
      m_starts.push_back({period, accuracy});
    }
    m_changed.notify_all();
    // A zero period counts as a failed start, though it is recorded above.
    return period != 0;
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Start> m_starts;
  Timer* m_live = nullptr;
};

// Two counters that advance together only when the timer sleeps, so calibration is exact and
// instant; CPUID answers from a table (empty: no CPUID instruction).
class FakeTimerPlatform : public TimerPlatform {
 public:
  // Whole milliseconds give whole counts: 10 ms advance the counter by 28935000.
  static constexpr double kTscPerMicrosecond = 2893.5;
  static constexpr CpuidRegisters kHighestLeaf1 = {1, 0, 0, 0};
  // CPUID leaf 1 reports the timestamp counter in bit 4 of EDX, the last register here.
  static constexpr CpuidRegisters kTscBit = {0, 0, 0, 1u << 4};

  std::optional<CpuidRegisters> Cpuid(uint32_t leaf) override {
    const auto found = leaves.find(leaf);
    if (found == leaves.end()) return std::nullopt;
    return found->second;
  }
  ClockReader TscReader() override { return {&ReadTsc, this}; }
  ClockReader PerformanceCounterReader() override { return {&ReadPerformanceCounter, this}; }
  int64_t PerformanceFrequency() override { return frequency; }
  uint32_t MinimumTimerPeriod() override { return minimumPeriod; }
  std::unique_ptr<PeriodicTimer> CreatePeriodicTimer() override {
    return std::make_unique<FakeTimers::Timer>(timers);
  }
  void Sleep(uint32_t milliseconds) override {
    sleeps.push_back(milliseconds);
    tsc += static_cast<int64_t>(milliseconds * 1000 * kTscPerMicrosecond);
    // At the default frequency 10 ms add 10000000 counts; a changed frequency takes effect from
    // the next sleep.
    performanceCounter += milliseconds * frequency / 1000;
  }
  // A thread without an entry gets a value-initialized Scheduling, inserted by the lookup.
  Scheduling GetScheduling(pid_t thread) override { return scheduling[thread]; }
  void SetScheduling(pid_t thread, const Scheduling& value) override {
    // Only records the call; GetScheduling keeps returning what the test put in, so a restore can
    // be compared with it.
    schedulingSet.emplace_back(thread, value);
  }

  std::map<uint32_t, CpuidRegisters> leaves;
  int64_t frequency = 1000000000;
  uint32_t minimumPeriod = 1;
  // The two counters start at different values, so a test can tell which clock was read.
  int64_t tsc = 7000;
  int64_t performanceCounter = 5000;
  int tscReads = 0;
  int performanceCounterReads = 0;
  std::vector<uint32_t> sleeps;
  std::map<pid_t, Scheduling> scheduling;
  std::vector<std::pair<pid_t, Scheduling>> schedulingSet;
  FakeTimers timers;

 private:
  static int64_t ReadTsc(void* context) {
    auto* self = static_cast<FakeTimerPlatform*>(context);
    ++self->tscReads;
    return self->tsc;
  }
  static int64_t ReadPerformanceCounter(void* context) {
    auto* self = static_cast<FakeTimerPlatform*>(context);
    ++self->performanceCounterReads;
    return self->performanceCounter;
  }
};

}  // namespace kronvik
