#pragma once

#include <signal.h>
#include <sys/types.h>
#include <time.h>

#include <chrono>

namespace kronvik {

// A one-shot timer that interrupts the thread which armed it with a signal, so that a
// blocking wait returns once more after the given delay.
class OneShotWake {
 public:
  explicit OneShotWake(int signal) : m_signal(signal) {}
  ~OneShotWake();
  OneShotWake(const OneShotWake&) = delete;
  OneShotWake& operator=(const OneShotWake&) = delete;

  // Best effort: without a timer the wait simply is not interrupted.
  void ArmForThisThread(std::chrono::milliseconds delay);
  void Disarm();

 private:
  int m_signal;
  timer_t m_timer{};
  pid_t m_thread = 0;  // the thread m_timer signals; 0 while there is no timer
};

}  // namespace kronvik
