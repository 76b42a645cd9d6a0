/*
 * Keeps one POSIX timer bound to the thread that armed it last. Arming again from that thread only
 * sets a new delay, while arming from another replaces the timer.
 */
#include "core/serial/one_shot_wake.h"

#include <unistd.h>

namespace kronvik {

OneShotWake::~OneShotWake() {
  if (m_thread != 0) timer_delete(m_timer);
}

void OneShotWake::ArmForThisThread(std::chrono::milliseconds delay) {
  const pid_t thread = gettid();
  if (m_thread != thread) {
    if (m_thread != 0) timer_delete(m_timer);
    // Zeroed before timer_create, so that after a failure neither Disarm nor the destructor
    // touches the deleted timer.
    m_thread = 0;
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = m_signal;
    event._sigev_un._tid = thread;
    if (timer_create(CLOCK_MONOTONIC, &event, &m_timer) != 0) return;
    m_thread = thread;
  }
  itimerspec when{};
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
  when.it_value.tv_sec = seconds.count();
  // tv_nsec takes only the part below a second: 1500 ms becomes 1 s and 500000000 ns.
  when.it_value.tv_nsec = std::chrono::nanoseconds(delay - seconds).count();
  timer_settime(m_timer, 0, &when, nullptr);
}

void OneShotWake::Disarm() {
  if (m_thread == 0) return;
  const itimerspec never{};
  timer_settime(m_timer, 0, &never, nullptr);
}

}  // namespace kronvik
