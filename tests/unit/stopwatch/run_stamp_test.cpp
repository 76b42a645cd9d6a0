// Commands of the hardware trigger go by the clock count of their edge, not by the moment the
// interface thread gets round to them.

#include <gtest/gtest.h>

#include "stopwatch/stopwatch_rig.h"

namespace kronvik::testing_run {
namespace {

// Every command runs 5 ms after its edge.
constexpr int64_t kLateMs = 5;

TEST(RunStamp, StampedCommandsTakeTheEdgesMomentThroughout) {
  RunRig rig;
  Stopwatch& run = rig.run;
  auto at = [&](int64_t ms, void (Stopwatch::*command)(int64_t)) {
    rig.clock.SetMs(ms + kLateMs);
    (run.*command)(FakeClock::CountAt(ms));
  };
  at(0, &Stopwatch::InvokeStartStopResetAt);
  EXPECT_EQ(run.StartCount(), FakeClock::CountAt(0));
  at(1000, &Stopwatch::InvokeLapAt);
  rig.clock.SetMs(3000);
  run.TogglePause();                             // from the keyboard: the clock as it reads
  at(4000, &Stopwatch::InvokeStartStopResetAt);  // the stop ends the pause at its edge
  EXPECT_EQ(run.View().splits.Entries(),
            (std::vector<std::string>{std::string("START 1 = ") + kStamp, "LAP 1 = 1,000",
                                      "PAUSE= 1,000", "STOP: = 3,000"}));
  EXPECT_EQ(run.Elapsed(), 3000);
  EXPECT_EQ(run.PauseMark(), FakeClock::CountAt(4000));
}

// A pause pressed while the interface stood still leaves out the time from its press on.
TEST(RunStamp, StampedPauseBeginsAndEndsAtItsPresses) {
  RunRig rig;
  Stopwatch& run = rig.run;
  rig.clock.SetMs(0);
  run.InvokeStartStopReset();
  rig.clock.SetMs(1600);
  run.TogglePauseAt(FakeClock::CountAt(1000));
  rig.clock.SetMs(2510);
  run.TogglePauseAt(FakeClock::CountAt(2500));
  rig.clock.SetMs(3000);
  run.InvokeStartStopReset();
  EXPECT_EQ(run.Elapsed(), 1500);
}

TEST(RunStamp, AStampOlderThanAnEarlierCommandCountsAsThatCommandsMoment) {
  RunRig rig;
  Stopwatch& run = rig.run;
  rig.clock.SetMs(10);
  run.InvokeStartStopReset();  // Enter, handled before an edge that came 2 ms earlier
  run.InvokeStartStopResetAt(FakeClock::CountAt(8));
  EXPECT_EQ(run.Elapsed(), 0);
  EXPECT_EQ(run.View().splits.Entries().back(), "STOP: = 0,000");
  // Without a stamp the commands read the clock again.
  run.InvokeStartStopReset();
  rig.clock.SetMs(20);
  run.InvokeStartStopReset();
  EXPECT_EQ(run.StartCount(), FakeClock::CountAt(20));
}

}  // namespace
}  // namespace kronvik::testing_run
