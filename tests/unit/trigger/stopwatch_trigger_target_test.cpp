#include "core/trigger/stopwatch_trigger_target.h"

#include <gtest/gtest.h>

#include "core/trigger/dsr_trigger.h"
#include "stopwatch/stopwatch_rig.h"

namespace kronvik {
namespace {

using testing_run::FakeClock;
using testing_run::RunRig;

// The interface thread handles each edge 5 ms after it happened.
TEST(StopwatchTriggerTarget, EdgeCommandsGoByTheEdgesCount) {
  RunRig rig;
  StopwatchTriggerTarget target(rig.run);
  DsrTrigger trigger(target);
  trigger.SetAlgorithm(static_cast<int>(TriggerAlgorithm::kOn));
  rig.run.SetCountDownPreset(60000);
  rig.run.SetCountDownMode(true);
  auto edge = [&](int64_t ms, bool on) {
    rig.clock.SetMs(ms + 5);
    target.SetEdgeCount(FakeClock::CountAt(ms));
    trigger.OnDsrEvent(on ? kMsDsrOn : 0);
  };
  edge(0, true);  // starts the countdown
  EXPECT_EQ(rig.run.StartCount(), FakeClock::CountAt(0));
  // A stopping edge holds the countdown and resumes it at once: both at the edge.
  edge(1000, false);
  ASSERT_EQ(rig.run.View().splits.Entries().size(), 3u);
  EXPECT_EQ(rig.run.View().splits.Entries()[1], "STOP: = 59,000");
  EXPECT_EQ(rig.run.StartCount(), FakeClock::CountAt(0));
  EXPECT_EQ(rig.run.State(), RunState::kRunning);
}

TEST(StopwatchTriggerTarget, WithoutAnEdgeCountTheCommandsReadTheClock) {
  RunRig rig;
  StopwatchTriggerTarget target(rig.run);
  DsrTrigger trigger(target);
  target.SetEdgeCount(FakeClock::CountAt(0));
  target.SetEdgeCount(std::nullopt);
  rig.clock.SetMs(3000);
  trigger.OnDsrEvent(kMsDsrOn);
  EXPECT_EQ(rig.run.StartCount(), FakeClock::CountAt(3000));
}

}  // namespace
}  // namespace kronvik
