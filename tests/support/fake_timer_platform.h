#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <utility>
#include <vector>

#include "core/clock/event_fd.h"
#include "core/clock/timer_platform.h"

namespace kronvik {

// Periodic timers that fire when a test says so; records every start.
class FakeTimers {
 public:
  struct Start {
    uint32_t period;
    uint32_t accuracy;
    bool operator==(const Start&) const = default;
  };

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
    std::lock_guard lock(m_mutex);
    m_live->Fire();
  }
  // Waits until the timer has been started count times in all; false after five seconds.
  bool WaitForStarts(size_t count) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(5),
                              [&] { return m_starts.size() >= count; });
  }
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
    if (m_live == timer) m_live = nullptr;
  }
  bool Started(uint32_t period, uint32_t accuracy) {
    {
      std::lock_guard lock(m_mutex);
      m_starts.push_back({period, accuracy});
    }
    m_changed.notify_all();
    return period != 0;
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Start> m_starts;
  Timer* m_live = nullptr;
};

// Three clocks that advance together only when the timer sleeps, so calibration is exact and
// instant: the timestamp counter, the performance counter and the boot-time clock beside it.
// CPUID answers from a table (empty: no CPUID instruction). The background sleep waits until the
// test opens its gate, which is open unless a test closes it.
class FakeTimerPlatform : public TimerPlatform {
 public:
  static constexpr double kTscPerMicrosecond = 2893.5;
  static constexpr CpuidRegisters kHighestLeaf1 = {1, 0, 0, 0};
  static constexpr CpuidRegisters kTscBit = {0, 0, 0, 1u << 4};
  static constexpr CpuidRegisters kInvariantTscBit = {0, 0, 0, 1u << 8};

  std::optional<CpuidRegisters> Cpuid(uint32_t leaf) override {
    const auto found = leaves.find(leaf);
    if (found == leaves.end()) return std::nullopt;
    return found->second;
  }
  ClockReader TscReader() override { return {&ReadTsc, this}; }
  ClockReader PerformanceCounterReader() override { return {&ReadPerformanceCounter, this}; }
  ClockReader BootTimeReader() override { return {&ReadBootTime, this}; }
  int64_t PerformanceFrequency() override { return frequency; }
  uint32_t MinimumTimerPeriod() override { return minimum_period; }
  std::unique_ptr<PeriodicTimer> CreatePeriodicTimer() override {
    return std::make_unique<FakeTimers::Timer>(timers);
  }
  void Sleep(uint32_t milliseconds) override {
    sleeps.push_back(milliseconds);
    Advance(milliseconds);
  }
  bool SleepUnlessStopped(uint32_t milliseconds, std::stop_token stop) override {
    std::unique_lock lock(m_gate_mutex);
    m_waits.push_back(milliseconds);
    if (!m_gate_changed.wait(lock, stop, [this] { return m_gate_open; })) return false;
    Advance(milliseconds);
    return true;
  }
  std::unique_ptr<PeriodicTimer> CreateClockJumpTimer() override {
    return std::make_unique<FakeTimers::Timer>(resume_timers);
  }
  Scheduling GetScheduling(pid_t thread) override { return scheduling[thread]; }
  void SetScheduling(pid_t thread, const Scheduling& value) override {
    scheduling_set.emplace_back(thread, value);
  }

  void SetGate(bool open) {
    {
      std::lock_guard lock(m_gate_mutex);
      m_gate_open = open;
    }
    m_gate_changed.notify_all();
  }
  // The background sleeps asked for so far.
  std::vector<uint32_t> Waits() {
    std::lock_guard lock(m_gate_mutex);
    return m_waits;
  }
  // All three clocks move on by that much, as the time passes.
  void Advance(uint32_t milliseconds) {
    tsc += static_cast<int64_t>(milliseconds * 1000 * tsc_per_microsecond.load());
    performance_counter += milliseconds * frequency / 1000;
    boot_time += milliseconds * frequency / 1000;
  }

  std::map<uint32_t, CpuidRegisters> leaves;
  int64_t frequency = 1000000000;
  uint32_t minimum_period = 1;
  std::atomic<double> tsc_per_microsecond = kTscPerMicrosecond;
  std::atomic<int64_t> tsc = 7000;
  std::atomic<int64_t> performance_counter = 5000;
  std::atomic<int64_t> boot_time = 9000;
  std::atomic<int> tsc_reads = 0;
  std::atomic<int> performance_counter_reads = 0;
  std::vector<uint32_t> sleeps;
  std::map<pid_t, Scheduling> scheduling;
  std::vector<std::pair<pid_t, Scheduling>> scheduling_set;
  FakeTimers timers;
  FakeTimers resume_timers;  // the resume timer, apart from the periodic ones

 private:
  static int64_t ReadTsc(void* context) {
    auto* self = static_cast<FakeTimerPlatform*>(context);
    ++self->tsc_reads;
    return self->tsc;
  }
  static int64_t ReadPerformanceCounter(void* context) {
    auto* self = static_cast<FakeTimerPlatform*>(context);
    ++self->performance_counter_reads;
    return self->performance_counter;
  }
  static int64_t ReadBootTime(void* context) {
    return static_cast<FakeTimerPlatform*>(context)->boot_time;
  }

  std::mutex m_gate_mutex;
  std::condition_variable_any m_gate_changed;
  bool m_gate_open = true;
  std::vector<uint32_t> m_waits;
};

}  // namespace kronvik
