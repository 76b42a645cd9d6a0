#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/course/course_event.h"

namespace kronvik {

enum class CourseRunState {
  kOnCourse,
  kFinished,
  // Marked so by hand, or over the maximum course time.
  kDidNotFinish,
  // A finish no start was left for: kept and shown, never dropped.
  kNoStart,
};

// One athlete's way over the course, as far as the events tell.
struct CourseRun {
  CourseRunState state = CourseRunState::kOnCourse;
  std::optional<CourseEvent> start;
  std::optional<CourseEvent> finish;
  // Intermediate stations' splits, in the order they were taken.
  std::vector<CourseEvent> splits;
  // Did not finish because the maximum course time ran out, not by a mark.
  bool timed_out = false;
};

// Pairs the course's events into runs, whatever order they arrived in: each finish with the
// oldest start before it that is not finished, not marked "did not finish" and, with a maximum
// course time (max_course_ns > 0), not older than that. So athletes are taken to finish in the
// order they started, and one who did not finish does not shift every later pair. Each
// intermediate station's splits go to starts in the same way. A start still open at now_ns
// after the maximum course time did not finish. Runs come in the order of their first event.
std::vector<CourseRun> PairCourse(const std::vector<CourseEvent>& events, int64_t max_course_ns,
                                  int64_t now_ns);

}  // namespace kronvik
