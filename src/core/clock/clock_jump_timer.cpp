#include "core/clock/clock_jump_timer.h"

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>

namespace kronvik {

ClockJumpTimer::ClockJumpTimer()
    : m_fd(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK)) {}

ClockJumpTimer::~ClockJumpTimer() {
  if (m_fd >= 0) close(m_fd);
}

bool ClockJumpTimer::Start(uint32_t period, uint32_t) {
  if (m_fd < 0 || period == 0) return false;
  m_period = period;
  return Arm();
}

void ClockJumpTimer::Kill() {
  if (m_fd < 0) return;
  m_period = 0;
  const itimerspec disarmed = {};
  timerfd_settime(m_fd, 0, &disarmed, nullptr);
}

void ClockJumpTimer::Acknowledge() {
  // Fails with ECANCELED when the wall clock jumped; either way the timer is spent.
  uint64_t expirations = 0;
  (void)!read(m_fd, &expirations, sizeof expirations);
  if (m_period != 0) Arm();
}

bool ClockJumpTimer::Arm() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  itimerspec at = {};
  at.it_value.tv_sec = now.tv_sec + m_period / 1000;
  at.it_value.tv_nsec = now.tv_nsec + static_cast<long>(m_period % 1000) * 1000000;
  if (at.it_value.tv_nsec >= 1000000000) {
    at.it_value.tv_sec += 1;
    at.it_value.tv_nsec -= 1000000000;
  }
  // Cancelled on every jump of the wall clock against the monotonic clock, and a resume is one.
  return timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &at, nullptr) == 0;
}

}  // namespace kronvik
