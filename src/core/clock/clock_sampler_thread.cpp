/*
 * Runs a worker loop that polls a periodic timer and a wake-up descriptor, reads the clock when
 * the timer fires and publishes the count. The setters and Stop store their atomics first and
 * signal the descriptor afterwards, so the loop finds the new values once it wakes.
 */
#include "core/clock/clock_sampler_thread.h"

#include <poll.h>
#include <unistd.h>

#include <utility>

namespace kronvik {

ClockSamplerThread::ClockSamplerThread(ClockReader reader, std::unique_ptr<PeriodicTimer> timer)
    : m_reader(reader), m_timer(std::move(timer)) {}

ClockSamplerThread::~ClockSamplerThread() { Stop(); }

void ClockSamplerThread::SetAccuracy(uint32_t accuracy) {
  m_accuracy.store(accuracy);
  m_parameters_changed.store(true);
  m_wake.Signal();
}

void ClockSamplerThread::SetPeriod(uint32_t period) {
  m_period.store(period);
  m_parameters_changed.store(true);
  m_wake.Signal();
}

void ClockSamplerThread::Start() {
  // Assigning to a std::thread that is still joinable would terminate the program.
  if (m_thread.joinable()) return;
  m_terminated.store(false);
  m_parameters_changed.store(true);  // the first loop pass makes the timer
  m_thread_id.store(0);
  m_thread = std::thread([this] { Run(); });
  // Blocks while the id is 0, until Run has stored its own.
  m_thread_id.wait(0);
}

void ClockSamplerThread::Stop() {
  if (!m_thread.joinable()) return;
  m_terminated.store(true);
  m_wake.Signal();
  m_thread.join();
}

int64_t ClockSamplerThread::LatestCount() const {
  std::shared_lock lock(m_count_lock);
  return m_latest_count;
}

bool ClockSamplerThread::WaitForTick(std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_tick_mutex);
  // The flag catches a tick that came before the wait; several ticks before one wait count as one.
  if (!m_tick_event.wait_for(lock, timeout, [this] { return m_tick_signalled; })) return false;
  m_tick_signalled = false;
  return true;
}

void ClockSamplerThread::Run() {
  m_thread_id.store(gettid());
  m_thread_id.notify_all();
  while (!m_terminated.load()) {
    // Clear the flag before reading the values, so that a hand-over during the re-creation
    // is not lost but makes the timer once more.
    if (m_parameters_changed.exchange(false)) {
      m_timer->Kill();
      m_timer->Start(m_period.load(), m_accuracy.load());
    }
    // poll skips a negative descriptor, so without a timer the thread still waits for the wake-up.
    pollfd waits[] = {{m_timer->Fd(), POLLIN, 0}, {m_wake.Fd(), POLLIN, 0}};
    if (poll(waits, 2, -1) <= 0) continue;
    // The wake-up goes first, so that a stop or new parameters are seen before another tick is
    // taken.
    if (waits[1].revents != 0) {
      m_wake.Drain();
      continue;
    }
    if (waits[0].revents != 0) {
      m_timer->Acknowledge();
      Tick();
    }
  }
  m_timer->Kill();
}

void ClockSamplerThread::Tick() {
  // Read before taking the lock, so that a reader holding it cannot delay the sample. The count is
  // stored before the flag is raised, so a woken waiter finds this count or a later one.
  const int64_t count = m_reader();
  {
    std::unique_lock lock(m_count_lock);
    m_latest_count = count;
  }
  {
    std::lock_guard lock(m_tick_mutex);
    m_tick_signalled = true;
  }
  m_tick_event.notify_all();
}

}  // namespace kronvik
