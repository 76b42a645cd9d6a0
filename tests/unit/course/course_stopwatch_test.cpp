/*
 * Lets a stopwatch follow the athletes on a course at the finish station. Follow names the start
 * to be shown, or null when nobody is on the course, and Finish hands over the count of the finish
 * edge. UtcMapper carries the start's UTC moment onto the local counter, so a run begins at the
 * moment of the start and not at its arrival. The tests call Finish before the Follow that moves
 * on; a Follow without it means that the athlete dropped out.
 */
#include "core/course/course_stopwatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/course_rig.h"
#include "stopwatch/stopwatch_rig.h"

namespace kronvik {
namespace {

using testing_course::Event;
using testing_course::kBaseUtc;
using testing_course::kMs;
using testing_run::FakeClock;
using testing_run::RunRig;

// The finish station: its stopwatch's counter and its system clock, which reads kBaseUtc at the
// counter's start.
struct FinishRig {
  FinishRig() : utc(rig.clock, Realtime()), course(rig.run, utc) {}

  // The lambda captures nothing and gets the clock as a plain pointer, so rig.clock has to stay in
  // place while utc is used. Counts are multiplied by kMs before the division, which keeps
  // fractions of a millisecond.
  ClockReader Realtime() {
    return {[](void* clock) {
              return kBaseUtc + (static_cast<FakeClock*>(clock)->now - FakeClock::kStartCount) *
                                    kMs / testing_run::kCountsPerMs;
            },
            &rig.clock};
  }
  void FinishAt(int64_t ms) {
    rig.clock.SetMs(ms);
    course.Finish(FakeClock::CountAt(ms));
  }
  // The STOP entries of the runs written to the protocol.
  std::vector<std::string> Stops() const {
    // Relies on the STOP entry being the last line of a block. A run that was dropped leaves no
    // block and so adds nothing here.
    std::vector<std::string> stops;
    for (const auto& block : rig.protocol.blocks) stops.push_back(block.back());
    return stops;
  }

  RunRig rig;
  UtcMapper utc;
  CourseStopwatch course;
};

// Follow takes a pointer, and these constants outlive the stopwatches that are given it.
const CourseEvent kFirst = Event("start-1", 1, CourseEventKind::kStart, 1000);
const CourseEvent kSecond = Event("start-1", 2, CourseEventKind::kStart, 2000);

TEST(CourseStopwatch, ShowsTheAthleteFromTheStartsMomentToItsOwnFinish) {
  FinishRig finish;
  finish.rig.clock.SetMs(1050);  // the start came 50 ms after it was taken
  finish.course.Follow(&kFirst);
  EXPECT_EQ(finish.rig.run.State(), RunState::kRunning);
  EXPECT_EQ(finish.rig.run.StartCount(), FakeClock::CountAt(1000));
  finish.FinishAt(6000);
  finish.course.Follow(nullptr);
  // 6000 - 1000 ms. Counted from the arrival at 1050 it would be 4,950.
  EXPECT_EQ(finish.Stops(), (std::vector<std::string>{"STOP: = 5,000"}));
  EXPECT_EQ(finish.rig.run.State(), RunState::kStopped);  // the result stays
}

TEST(CourseStopwatch, TheNextAthleteCountsFromTheirStartThoughItLiesBeforeTheLastFinish) {
  FinishRig finish;
  finish.rig.clock.SetMs(2100);
  finish.course.Follow(&kFirst);
  finish.FinishAt(6000);
  // The second athlete was already running for 4 s when the first finished, so the new run has to
  // reach back to 2000 ms: 9000 - 2000 gives 7,000.
  finish.course.Follow(&kSecond);
  EXPECT_EQ(finish.rig.run.StartCount(), FakeClock::CountAt(2000));
  finish.FinishAt(9000);
  finish.course.Follow(nullptr);
  EXPECT_EQ(finish.Stops(), (std::vector<std::string>{"STOP: = 5,000", "STOP: = 7,000"}));
}

TEST(CourseStopwatch, AnAthleteWhoDidNotFinishLeavesNoRun) {
  FinishRig finish;
  finish.rig.clock.SetMs(2100);
  finish.course.Follow(&kFirst);
  finish.course.Follow(&kSecond);  // the first one was marked
  EXPECT_EQ(finish.rig.run.StartCount(), FakeClock::CountAt(2000));
  // The run is still going here, so null discards it and the stopwatch is ready again. After a
  // finish, null leaves the stopped result on show.
  finish.course.Follow(nullptr);  // and the second one too
  EXPECT_EQ(finish.rig.run.State(), RunState::kReady);
  EXPECT_TRUE(finish.rig.protocol.blocks.empty());
}

TEST(CourseStopwatch, ARunOfTheUsersOwnIsLeftAlone) {
  FinishRig finish;
  finish.rig.clock.SetMs(500);
  finish.rig.run.InvokeStartStopReset();
  finish.rig.clock.SetMs(2100);
  finish.course.Follow(&kFirst);
  // The user's run began at 500 ms, and following an athlete must not move its start. The finish
  // edge still stops it: 3000 - 500 gives 2,500.
  EXPECT_EQ(finish.rig.run.StartCount(), FakeClock::CountAt(500));
  finish.FinishAt(3000);
  EXPECT_EQ(finish.Stops(), (std::vector<std::string>{"STOP: = 2,500"}));
}

}  // namespace
}  // namespace kronvik
