#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "core/clock/event_fd.h"
#include "core/clock/periodic_timer.h"

namespace kronvik {

// A thread that sleeps on a timer and runs `check` each time it fires: the timer fires at every
// resume from a suspend and at least every period. Stops when destroyed.
class SuspendWatch {
 public:
  SuspendWatch(std::unique_ptr<PeriodicTimer> timer, uint32_t period_milliseconds,
               std::function<void()> check);
  ~SuspendWatch();
  SuspendWatch(const SuspendWatch&) = delete;
  SuspendWatch& operator=(const SuspendWatch&) = delete;

 private:
  void Run();

  std::unique_ptr<PeriodicTimer> m_timer;
  uint32_t m_period = 0;
  std::function<void()> m_check;
  EventFd m_stop;
  std::thread m_thread;
};

}  // namespace kronvik
