/*
 * Translates process classes and thread priorities into Linux scheduling policies, static
 * priorities and nice values. The process and thread mappings each stand alone, and
 * WorkerScheduling combines them for a thread that runs within a class. The arithmetic depends on
 * the order of the ThreadPriority enumerators, from kIdle at 0 to kTimeCritical at 6.
 */
#include "core/clock/scheduling.h"

#include <sched.h>

#include <algorithm>

namespace kronvik {
namespace {

constexpr int kIdleNice = 19;
constexpr int kHighNice = -10;
constexpr int kMinNice = -20;
constexpr int kMaxNice = 19;

}  // namespace

Scheduling ProcessPriorityScheduling(ProcessPriority thread_class) {
  switch (thread_class) {
    case ProcessPriority::kIdle:
      return {SCHED_OTHER, 0, kIdleNice};
    case ProcessPriority::kNormal:
      return {SCHED_OTHER, 0, 0};
    case ProcessPriority::kHigh:
      return {SCHED_OTHER, 0, kHighNice};
    case ProcessPriority::kRealTime:
      return {SCHED_FIFO, sched_get_priority_min(SCHED_FIFO), 0};
  }
  return {SCHED_OTHER, 0, 0};
}

Scheduling ThreadPriorityScheduling(ThreadPriority thread_priority) {
  switch (thread_priority) {
    case ThreadPriority::kIdle:
      return {SCHED_IDLE, 0, 0};
    case ThreadPriority::kTimeCritical:
      return {SCHED_FIFO, sched_get_priority_max(SCHED_FIFO), 0};
    default:
      // Lowest .. highest are the system priorities -2 .. 2; as nice values they turn round.
      return {SCHED_OTHER, 0,
              static_cast<int>(ThreadPriority::kNormal) - static_cast<int>(thread_priority)};
  }
}

Scheduling WorkerScheduling(ProcessPriority thread_class, ThreadPriority thread_priority) {
  if (thread_class == ProcessPriority::kRealTime) {
    // Real-time levels rise from the lowest real-time priority; time-critical is the top one.
    if (thread_priority == ThreadPriority::kTimeCritical)
      return ThreadPriorityScheduling(thread_priority);
    // kIdle adds 0 and kHighest adds 5, so with a lowest real-time priority of 1 the levels run
    // from 1 to 6.
    return {SCHED_FIFO, sched_get_priority_min(SCHED_FIFO) + static_cast<int>(thread_priority), 0};
  }
  if (thread_priority == ThreadPriority::kIdle || thread_priority == ThreadPriority::kTimeCritical)
    return ThreadPriorityScheduling(thread_priority);
  Scheduling scheduling = ProcessPriorityScheduling(thread_class);
  // kHigh with kHighest gives -10 - 2 = -12; kIdle with kLowest gives 19 + 2 = 21, which is
  // clamped to 19.
  scheduling.nice = std::clamp(scheduling.nice + ThreadPriorityScheduling(thread_priority).nice,
                               kMinNice, kMaxNice);
  return scheduling;
}

}  // namespace kronvik
