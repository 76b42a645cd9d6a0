#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "core/clock/clock_reader.h"
#include "core/clock/event_fd.h"
#include "core/clock/periodic_timer.h"

namespace kronvik {

// Worker thread that reads the clock at every period of a periodic timer. It waits on the timer
// and on a wake-up descriptor together, so a stop request or new parameters reach it at once,
// also when the timer could not be made.
class ClockSamplerThread {
 public:
  ClockSamplerThread(ClockReader reader, std::unique_ptr<PeriodicTimer> timer);
  // Stops the thread if it runs.
  ~ClockSamplerThread();
  ClockSamplerThread(const ClockSamplerThread&) = delete;
  ClockSamplerThread& operator=(const ClockSamplerThread&) = delete;

  // Hand-overs: take effect before the thread's next wait, with the timer made anew.
  void SetAccuracy(uint32_t accuracy);
  void SetPeriod(uint32_t period);

  // Starts the thread; returns once its kernel thread id is known.
  void Start();
  // Requests termination and waits until the thread has ended.
  void Stop();
  pid_t ThreadId() const { return m_thread_id.load(); }

  // The clock count read at the latest tick; 0 before the first.
  int64_t LatestCount() const;
  // Waits for the tick event and resets it; false when the timeout passed first.
  bool WaitForTick(std::chrono::milliseconds timeout);

 private:
  void Run();
  void Tick();

  ClockReader m_reader;
  std::unique_ptr<PeriodicTimer> m_timer;
  EventFd m_wake;
  std::atomic<bool> m_parameters_changed = true;
  std::atomic<bool> m_terminated = false;
  std::atomic<uint32_t> m_accuracy = 0;
  std::atomic<uint32_t> m_period = 1;
  std::atomic<pid_t> m_thread_id = 0;

  mutable std::shared_mutex m_count_lock;
  int64_t m_latest_count = 0;

  std::mutex m_tick_mutex;
  std::condition_variable m_tick_event;
  bool m_tick_signalled = false;

  std::thread m_thread;
};

}  // namespace kronvik
