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

Scheduling ClassScheduling(TThreadClass threadClass) {
  switch (threadClass) {
    case TThreadClass::tcIdle:
      return {SCHED_OTHER, 0, kIdleNice};
    case TThreadClass::tcNormal:
      return {SCHED_OTHER, 0, 0};
    case TThreadClass::tcHigh:
      return {SCHED_OTHER, 0, kHighNice};
    case TThreadClass::tcRealTime:
      return {SCHED_FIFO, sched_get_priority_min(SCHED_FIFO), 0};
  }
  return {SCHED_OTHER, 0, 0};
}

Scheduling PriorityScheduling(TThreadPriority threadPriority) {
  switch (threadPriority) {
    case TThreadPriority::tpIdle:
      return {SCHED_IDLE, 0, 0};
    case TThreadPriority::tpTimeCritical:
      return {SCHED_FIFO, sched_get_priority_max(SCHED_FIFO), 0};
    default:
      // Lowest .. highest are the system priorities -2 .. 2; as nice values they turn round.
      return {SCHED_OTHER, 0,
              static_cast<int>(TThreadPriority::tpNormal) - static_cast<int>(threadPriority)};
  }
}

Scheduling WorkerScheduling(TThreadClass threadClass, TThreadPriority threadPriority) {
  if (threadClass == TThreadClass::tcRealTime) {
    // Real-time levels rise from the lowest real-time priority; time-critical is the top one.
    if (threadPriority == TThreadPriority::tpTimeCritical)
      return PriorityScheduling(threadPriority);
    return {SCHED_FIFO, sched_get_priority_min(SCHED_FIFO) + static_cast<int>(threadPriority), 0};
  }
  if (threadPriority == TThreadPriority::tpIdle ||
      threadPriority == TThreadPriority::tpTimeCritical)
    return PriorityScheduling(threadPriority);
  Scheduling scheduling = ClassScheduling(threadClass);
  scheduling.nice =
      std::clamp(scheduling.nice + PriorityScheduling(threadPriority).nice, kMinNice, kMaxNice);
  return scheduling;
}

}  // namespace kronvik
