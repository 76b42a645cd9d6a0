#pragma once

namespace kronvik {

// Priority class of the process while the worker thread runs.
enum class ProcessPriority { kIdle, kNormal, kHigh, kRealTime };

// Priority of a thread, from idle to time-critical.
enum class ThreadPriority { kIdle, kLowest, kLower, kNormal, kHigher, kHighest, kTimeCritical };

// How the system schedules one thread: policy with its static priority, and the nice value that
// the time-sharing policies use.
struct Scheduling {
  int policy = 0;
  int priority = 0;
  int nice = 0;

  bool operator==(const Scheduling&) const = default;
};

Scheduling ProcessPriorityScheduling(ProcessPriority thread_class);
Scheduling ThreadPriorityScheduling(ThreadPriority thread_priority);
// A thread's priority within its process's class, as the system schedules that thread.
Scheduling WorkerScheduling(ProcessPriority thread_class, ThreadPriority thread_priority);

}  // namespace kronvik
