/*
 * Checks how PairCourse turns a set of events into runs. Each row gives events with moments in
 * milliseconds from a common base, a maximum course time and the current time; Describe flattens
 * the resulting runs into a short text that is compared whole. This way the pairing, the order of
 * the runs and the state of each are checked together.
 */
#include "core/course/course_pairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/course_rig.h"

namespace kronvik {
namespace {

using testing_course::Event;
using testing_course::kBaseUtc;
using testing_course::kMs;
using testing_course::Mark;

constexpr auto kStart = CourseEventKind::kStart;
constexpr auto kFinish = CourseEventKind::kFinish;
constexpr auto kSplit = CourseEventKind::kSplit;

std::string Name(const CourseEvent& event) {
  return event.id.station + std::to_string(event.id.sequence);
}

// "S1[I1]-F1" for a finished run with a split, "S2 dnf", "S3 dnf(time)", "S4 on", "-F2" for a
// finish without a start; runs separated by blanks.
std::string Describe(const std::vector<CourseRun>& runs) {
  std::string text;
  for (const CourseRun& run : runs) {
    if (!text.empty()) text += ' ';
    // Absent for a finish without a start, which is why such a run begins with the dash.
    if (run.start) text += Name(*run.start);
    if (!run.splits.empty()) {
      text += '[';
      for (const CourseEvent& split : run.splits) text += Name(split);
      text += ']';
    }
    switch (run.state) {
      // Both states rely on the run carrying a finish, as it is dereferenced without a check.
      case CourseRunState::kFinished:
      case CourseRunState::kNoStart:
        text += "-" + Name(*run.finish);
        break;
      case CourseRunState::kDidNotFinish:
        // Tells a start that ran over the maximum time from one that was marked by hand or by a
        // station.
        text += run.timed_out ? " dnf(time)" : " dnf";
        break;
      case CourseRunState::kOnCourse:
        text += " on";
        break;
    }
  }
  return text;
}

struct Row {
  const char* name;
  std::vector<CourseEvent> events;
  // 0 means no limit: an open start then stays on the course however late it is.
  int64_t max_course_ms;
  int64_t now_ms;
  const char* runs;
};

TEST(CoursePairing, EachFinishTakesTheOldestStartStillOnTheCourse) {
  // With a maximum of 60000, a finish at 70000 is too late for the start at 0 but only 20000 after
  // the one at 50000, so it goes to the second. For a pair the moment of the finish decides, not
  // the current time: 59000 still pairs at 200000. A split goes to a start that is still open at
  // its moment: after S1 finished at 3000, the split at 4000 belongs to S2.
  const Row rows[] = {
      {"one athlete", {Event("S", 1, kStart, 0), Event("F", 1, kFinish, 5000)}, 0, 9000, "S1-F1"},
      {"athletes finish in start order, also when they overlap",
       {Event("S", 1, kStart, 0), Event("S", 2, kStart, 1000), Event("F", 1, kFinish, 5000),
        Event("F", 2, kFinish, 5500)},
       0,
       9000,
       "S1-F1 S2-F2"},
      {"the order of arrival does not count, the moments do",
       {Event("F", 2, kFinish, 5500), Event("S", 2, kStart, 1000), Event("F", 1, kFinish, 5000),
        Event("S", 1, kStart, 0)},
       0,
       9000,
       "S1-F1 S2-F2"},
      {"a finish without a start is kept",
       {Event("F", 1, kFinish, 500), Event("S", 1, kStart, 1000), Event("F", 2, kFinish, 3000)},
       0,
       9000,
       "-F1 S1-F2"},
      {"a start not finished yet is on the course",
       {Event("S", 1, kStart, 0), Event("S", 2, kStart, 1000), Event("F", 1, kFinish, 5000)},
       0,
       9000,
       "S1-F1 S2 on"},
      {"a start marked did not finish shifts no later pair",
       {Event("S", 1, kStart, 0), Event("S", 2, kStart, 1000), Mark("F", 1, {"S", 1}, 3000),
        Event("F", 2, kFinish, 6000)},
       0,
       9000,
       "S1 dnf S2-F2"},
      {"a mark of a start that is not there changes nothing",
       {Event("S", 1, kStart, 0), Mark("F", 1, {"S", 7}, 3000), Event("F", 2, kFinish, 6000)},
       0,
       9000,
       "S1-F2"},
      {"over the maximum course time at the finish: the start did not finish",
       {Event("S", 1, kStart, 0), Event("S", 2, kStart, 50000), Event("F", 1, kFinish, 70000)},
       60000,
       71000,
       "S1 dnf(time) S2-F1"},
      {"open past the maximum course time now: did not finish",
       {Event("S", 1, kStart, 0), Event("S", 2, kStart, 50000)},
       60000,
       70000,
       "S1 dnf(time) S2 on"},
      {"a finish that came late still pairs within the maximum",
       {Event("S", 1, kStart, 0), Event("F", 1, kFinish, 59000)},
       60000,
       200000,
       "S1-F1"},
      {"splits of an intermediate station go to the starts in order",
       {Event("S", 1, kStart, 0), Event("S", 2, kStart, 1000), Event("I", 1, kSplit, 2000),
        Event("I", 2, kSplit, 2500), Event("F", 1, kFinish, 5000)},
       0,
       9000,
       "S1[I1]-F1 S2[I2] on"},
      {"a split after the athlete before finished goes to the next one",
       {Event("S", 1, kStart, 0), Event("S", 2, kStart, 1000), Event("F", 1, kFinish, 3000),
        Event("I", 1, kSplit, 4000)},
       0,
       9000,
       "S1-F1 S2[I1] on"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row's times are scaled to nanoseconds, and the current time is put on the same base as
    // the events; the maximum is a duration and takes no base.
    EXPECT_EQ(
        Describe(PairCourse(row.events, row.max_course_ms * kMs, kBaseUtc + row.now_ms * kMs)),
        row.runs);
  }
}

}  // namespace
}  // namespace kronvik
