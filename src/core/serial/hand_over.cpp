/*
 * Passes one job at a time from a posting thread to the serving thread through m_pending; m_mutex
 * guards the slot and the ticket's flags, and m_changed signals their changes. Post waits for a
 * free slot, fills it and waits on its ticket, while ServePending empties the slot, runs the job
 * unlocked and marks the ticket finished.
 */
#include "core/serial/hand_over.h"

#include <utility>

namespace kronvik {

HandOver::HandOver(std::function<void()> wake) : m_wake(std::move(wake)) {}

void HandOver::Post(Job job, const std::atomic<bool>& release) {
  auto ticket = std::make_shared<Ticket>();
  ticket->job = std::move(job);
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return m_pending == nullptr; });
  m_pending = ticket;
  m_changed.notify_all();
  lock.unlock();
  if (m_wake) m_wake();
  lock.lock();
  m_changed.wait(lock, [&] { return ticket->finished || (ticket->started && release.load()); });
}

bool HandOver::ServePending() {
  std::unique_lock lock(m_mutex);
  if (!m_pending) return false;
  // The move leaves m_pending null, so another poster can fill the slot while this job still runs.
  std::shared_ptr<Ticket> ticket = std::move(m_pending);
  ticket->started = true;
  // The job leaves the ticket so that it outlives an early-released poster.
  Job job = std::move(ticket->job);
  m_changed.notify_all();
  lock.unlock();

  // Finishing in a destructor lets the poster go even when the job throws.
  struct Finish {
    HandOver& self;
    Ticket& ticket;
    ~Finish() {
      std::lock_guard guard(self.m_mutex);
      ticket.finished = true;
      self.m_changed.notify_all();
    }
  } finish{*this, *ticket};
  job();
  return true;
}

void HandOver::ServeUntil(const std::function<bool()>& done, std::chrono::microseconds retry_every,
                          const std::function<void()>& retry) {
  std::unique_lock lock(m_mutex);
  while (true) {
    if (m_pending) {
      lock.unlock();
      ServePending();
      lock.lock();
      // Looks for a further job before asking done, so a pending one is served first.
      continue;
    }
    if (done()) return;
    if (!retry) {
      m_changed.wait(lock);
    } else if (m_changed.wait_for(lock, retry_every) == std::cv_status::timeout) {
      lock.unlock();
      retry();
      lock.lock();
    }
  }
}

void HandOver::Notify() {
  std::lock_guard lock(m_mutex);
  m_changed.notify_all();
}

bool HandOver::Pending() const {
  std::lock_guard lock(m_mutex);
  return m_pending != nullptr;
}

}  // namespace kronvik
