/*
 * Keeps the stopwatch in step with the oldest open start, whose id m_shown holds while its run is
 * displayed.
 */
#include "core/course/course_stopwatch.h"

namespace kronvik {

void CourseStopwatch::Finish(int64_t count) {
  if (m_run.State() == RunState::kRunning) m_run.InvokeStartStopResetAt(count);
  m_shown.reset();
}

void CourseStopwatch::Follow(const CourseEvent* oldest_on_course) {
  if (oldest_on_course != nullptr && m_shown == oldest_on_course->id) return;
  // A stopwatch running without m_shown counts the user's own run, which neither this reset nor
  // the start below touches.
  if (m_shown && m_run.State() == RunState::kRunning) m_run.ForceReset();
  m_shown.reset();
  if (oldest_on_course == nullptr || m_run.State() == RunState::kRunning) return;
  const Stopwatch::Batch batch(m_run);
  if (m_run.State() == RunState::kStopped) {
    m_run.HideAndClearSplits();
    m_run.SetState(RunState::kReady);
  }
  m_run.InvokeStartFrom(m_utc.ToCount(oldest_on_course->utc_ns));
  m_shown = oldest_on_course->id;
}

}  // namespace kronvik
