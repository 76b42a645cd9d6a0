#pragma once

namespace kronvik {

// Priority class of the process while the worker thread runs.
enum class TThreadClass { tcIdle, tcNormal, tcHigh, tcRealTime };

// Priority of a thread, from idle to time-critical.
enum class TThreadPriority {
  tpIdle,
  tpLowest,
  tpLower,
  tpNormal,
  tpHigher,
  tpHighest,
  tpTimeCritical
};

// How the system schedules one thread: policy with its static priority, and the nice value that
// the time-sharing policies use.
struct Scheduling {
  int policy = 0;
  int priority = 0;
  int nice = 0;

  bool operator==(const Scheduling&) const = default;
};

Scheduling ClassScheduling(TThreadClass threadClass);
Scheduling PriorityScheduling(TThreadPriority threadPriority);
// A thread's priority within its process's class, as the system schedules that thread.
Scheduling WorkerScheduling(TThreadClass threadClass, TThreadPriority threadPriority);

}  // namespace kronvik
