/*
 * Translates thread classes and priorities into Linux scheduling: a policy, a real-time priority
 * and a nice value. Only the FIFO policy carries a nonzero priority; the ordinary policy is graded
 * by nice, where a lower value means a larger share of the processor.
 */
#include "timing/scheduling.h"

#include <sched.h>

namespace kronvik {
namespace {

constexpr int kIdleNice = 19;
constexpr int kHighNice = -10;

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
      // Even the lowest FIFO priority is scheduled ahead of ordinary threads.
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

}  // namespace kronvik
