#pragma once

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <stop_token>
#include <utility>

namespace kronvik {

// The one way the program does file work of any length (loading, saving, exporting): the work
// runs on Qt's thread pool, off the interface thread, and its result comes back to `done` on the
// owner's thread through the event loop. One piece of work at a time per task; the owner keeps
// its own small state of what is under way.
template <typename Result>
class BackgroundTask {
 public:
  using Work = std::function<Result(std::stop_token)>;
  using Done = std::function<void(Result)>;

  // owner: where `done` runs; it outlives the task.
  explicit BackgroundTask(QObject* owner) {
    QObject::connect(&m_watcher, &QFutureWatcherBase::finished, owner, [this] { Deliver(); });
  }
  ~BackgroundTask() { Cancel(); }
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // Starts work after stopping any under way. Work that stops early on its token returns a
  // result nobody uses.
  void Start(Work work, Done done) {
    Cancel();
    m_stop = std::stop_source();
    m_done = std::move(done);
    m_in_flight = true;
    m_watcher.setFuture(QtConcurrent::run(
        [work = std::move(work), token = m_stop.get_token()] { return work(token); }));
  }
  bool Running() const { return static_cast<bool>(m_done); }
  // Asks the work under way to stop and waits for it; its `done` never comes.
  void Cancel() {
    m_stop.request_stop();
    m_done = nullptr;
    if (m_in_flight) m_watcher.waitForFinished();
    m_in_flight = false;
  }
  // Waits for the work under way and runs its `done` at once: for the program's end, when the
  // event loop no longer turns.
  void Finish() {
    if (!Running()) return;
    m_watcher.waitForFinished();
    Deliver();
  }

 private:
  void Deliver() {
    Done done = std::exchange(m_done, nullptr);
    if (!done) return;
    // Taking the result leaves the future without one: nothing to wait for from here on.
    m_in_flight = false;
    done(m_watcher.future().takeResult());
  }

  QFutureWatcher<Result> m_watcher;
  std::stop_source m_stop;
  Done m_done;
  // Started and its result not taken yet.
  bool m_in_flight = false;
};

}  // namespace kronvik
