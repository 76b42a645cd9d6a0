#include "core/clock/timer_fd_periodic_timer.h"

#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace kronvik {
namespace {

constexpr int64_t kNanosecondsPerMillisecond = 1000000;

timespec Milliseconds(uint32_t milliseconds) {
  return {static_cast<time_t>(milliseconds / 1000),
          static_cast<long>(milliseconds % 1000) * kNanosecondsPerMillisecond};
}

}  // namespace

TimerFdPeriodicTimer::TimerFdPeriodicTimer()
    : m_fd(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {}

TimerFdPeriodicTimer::~TimerFdPeriodicTimer() {
  if (m_fd >= 0) close(m_fd);
}

bool TimerFdPeriodicTimer::Start(uint32_t period, uint32_t accuracy) {
  // A zero interval would disarm the timerfd: such a timer cannot be made.
  if (m_fd < 0 || period == 0) return false;
  // The accuracy becomes the waiting thread's timer slack; the kernel treats 0 as "default".
  const int64_t slack = accuracy == 0 ? 1 : accuracy * kNanosecondsPerMillisecond;
  prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack), 0, 0, 0);
  const itimerspec every = {Milliseconds(period), Milliseconds(period)};
  return timerfd_settime(m_fd, 0, &every, nullptr) == 0;
}

void TimerFdPeriodicTimer::Kill() {
  if (m_fd < 0) return;
  const itimerspec disarmed = {};
  timerfd_settime(m_fd, 0, &disarmed, nullptr);
}

void TimerFdPeriodicTimer::Acknowledge() {
  uint64_t expirations = 0;
  (void)!read(m_fd, &expirations, sizeof expirations);
}

}  // namespace kronvik
