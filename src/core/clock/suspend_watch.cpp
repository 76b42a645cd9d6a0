#include "core/clock/suspend_watch.h"

#include <poll.h>

#include <utility>

namespace kronvik {

SuspendWatch::SuspendWatch(std::unique_ptr<PeriodicTimer> timer, uint32_t period_milliseconds,
                           std::function<void()> check)
    : m_timer(std::move(timer)),
      m_period(period_milliseconds),
      m_check(std::move(check)),
      m_thread([this] { Run(); }) {}

SuspendWatch::~SuspendWatch() {
  m_stop.Signal();
  m_thread.join();
}

void SuspendWatch::Run() {
  // A timer that could not be made (no descriptor) leaves the thread only waiting to be stopped.
  m_timer->Start(m_period, 0);
  while (true) {
    pollfd waits[] = {{m_timer->Fd(), POLLIN, 0}, {m_stop.Fd(), POLLIN, 0}};
    if (poll(waits, 2, -1) <= 0) continue;
    if (waits[1].revents != 0) break;
    if (waits[0].revents != 0) {
      m_timer->Acknowledge();
      m_check();
    }
  }
  m_timer->Kill();
}

}  // namespace kronvik
