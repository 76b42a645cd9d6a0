#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace kronvik {

// Runs jobs of event threads on the interface thread, one at a time. An event thread posts a job
// and blocks until it has run; `wake` (called on the posting thread) tells the interface thread
// to call ServePending. Holds at most one pending job.
class HandOver {
 public:
  using Job = std::function<void()>;

  explicit HandOver(std::function<void()> wake);
  HandOver(const HandOver&) = delete;
  HandOver& operator=(const HandOver&) = delete;

  // Event thread: hands `job` over and returns once it has run. Returns early only when `release`
  // is set while the job runs, so a job that closes its own poster cannot wait for itself.
  void Post(Job job, const std::atomic<bool>& release);

  // Interface thread: runs the pending job, if any. An exception from the job propagates after the
  // poster was let go. Returns whether a job ran.
  bool ServePending();

  // Interface thread: serves jobs until `done()` holds. `done` is checked after each job and on
  // Notify, with the hand-over locked (so it must not call it); when `retryEvery` passes without
  // either, `retry` runs. An exception of a job ends the call.
  void ServeUntil(const std::function<bool()>& done,
                  std::chrono::microseconds retry_every = std::chrono::microseconds::max(),
                  const std::function<void()>& retry = {});

  // Any thread: something a waiter checks (done, release) may have changed.
  void Notify();

  // Any thread: whether a posted job waits to be served.
  bool Pending() const;

 private:
  struct Ticket {
    Job job;
    bool started = false;
    bool finished = false;
  };

  std::function<void()> m_wake;
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::shared_ptr<Ticket> m_pending;
};

}  // namespace kronvik
