/*
 * Drives THighResTimer against FakeTimerPlatform and checks clock selection, calibration, the
 * worker thread and its priorities. Construction picks the timestamp counter or the performance
 * counter from the CPUID table, so a test must fill the table before it creates the timer.
 * Enabling starts a worker that waits on a periodic timer; tests fire that timer by hand and use
 * WaitForStarts and WaitForTick to keep in step with the worker. Each test builds its own platform
 * and declares it before the timer, which keeps a reference to it.
 */
#include "timing/high_res_timer.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <thread>

#include "timing/fake_timer_platform.h"

namespace kronvik {
namespace {

using Leaves = std::map<uint32_t, CpuidRegisters>;
using Start = FakeTimers::Start;
// An upper limit for a tick that has been fired; a passing test does not wait this long.
constexpr auto kTickWait = std::chrono::seconds(5);
constexpr double kTscSpeed = FakeTimerPlatform::kTscPerMicrosecond;

Leaves WithTsc() {
  return {{0, FakeTimerPlatform::kHighestLeaf1}, {1, FakeTimerPlatform::kTscBit}};
}

// The conditions are a working CPUID instruction, a highest leaf of at least 1, and the TSC bit in
// leaf 1. Each failing row breaks just one of them, and the row without the bit sets the 31 others
// to show that only this bit is tested.
TEST(THighResTimer, DetectsTheTimestampCounterOnlyWithAllThreeConditions) {
  struct Row {
    const char* name;
    Leaves leaves;
    bool tsc;
  };
  const Row rows[] = {
      {"no CPUID", {}, false},
      {"highest leaf 0", {{0, {0, 0, 0, 0}}, {1, FakeTimerPlatform::kTscBit}}, false},
      {"no TSC bit", {{0, FakeTimerPlatform::kHighestLeaf1}, {1, {0, 0, 0, ~(1u << 4)}}}, false},
      {"TSC", WithTsc(), true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FakeTimerPlatform platform;
    platform.leaves = row.leaves;
    THighResTimer timer(platform);
    EXPECT_EQ(timer.TSC(), row.tsc);
    EXPECT_EQ(timer.UseTSC(), row.tsc);
    if (row.tsc) {
      EXPECT_DOUBLE_EQ(timer.CountSpeed(), kTscSpeed);
      // Calibrating on the timestamp counter sleeps twice. Over the 1000 ms sleep the fake counter
      // gains 2893500000 counts, which is 2893.5 per microsecond.
      EXPECT_EQ(platform.sleeps, (std::vector<uint32_t>{10, 1000}));
    } else {
      // Performance counter counts per microsecond; construction never waits.
      EXPECT_DOUBLE_EQ(timer.CountSpeed(), 1000.0);
      EXPECT_TRUE(platform.sleeps.empty());
      EXPECT_TRUE(platform.schedulingSet.empty());
    }
  }
}

TEST(THighResTimer, ReadCounterIsOneReadOfTheSelectedClock) {
  for (const bool tsc : {false, true}) {
    SCOPED_TRACE(tsc);
    FakeTimerPlatform platform;
    if (tsc) platform.leaves = WithTsc();
    THighResTimer timer(platform);
    // Calibration may already have read the clocks, so the counts are taken after construction and
    // only their difference is checked.
    const int tscReads = platform.tscReads;
    const int performanceCounterReads = platform.performanceCounterReads;
    EXPECT_EQ(timer.ReadCounter(), tsc ? platform.tsc : platform.performanceCounter);
    EXPECT_EQ(platform.tscReads - tscReads, tsc ? 1 : 0);
    EXPECT_EQ(platform.performanceCounterReads - performanceCounterReads, tsc ? 0 : 1);
  }
}

TEST(THighResTimer, CalibrationRunsAtTopPriorityAndRestoresTheOldOne) {
  FakeTimerPlatform platform;
  platform.leaves = WithTsc();
  // The two old settings differ in policy and nice value, so restoring one to the wrong target
  // would be noticed.
  const Scheduling processWas = {SCHED_OTHER, 0, 3};
  const Scheduling threadWas = {SCHED_BATCH, 0, 5};
  platform.scheduling[getpid()] = processWas;
  pid_t thread = 0;
  // On a thread of its own, so that the calling thread and the process differ.
  std::thread([&] {
    // The thread id and its old scheduling must be in place before the timer is constructed,
    // because calibration runs inside the constructor.
    thread = gettid();
    platform.scheduling[thread] = threadWas;
    THighResTimer timer(platform);
  }).join();

  const std::vector<std::pair<pid_t, Scheduling>> expected = {
      {getpid(), ClassScheduling(TThreadClass::tcRealTime)},
      {thread, PriorityScheduling(TThreadPriority::tpTimeCritical)},
      {thread, threadWas},
      {getpid(), processWas},
  };
  // The order counts: process and then thread are raised, and they are restored in reverse.
  EXPECT_EQ(platform.schedulingSet, expected);
  EXPECT_EQ(ClassScheduling(TThreadClass::tcRealTime).policy, SCHED_FIFO);
}

TEST(THighResTimer, StartsWithResolutionMinAccuracyNotMinResolution) {
  FakeTimerPlatform platform;
  // With the default of 1 both minimums would be equal and the test could not tell which one
  // Resolution starts from.
  platform.minimumPeriod = 5;
  THighResTimer timer(platform);
  EXPECT_EQ(timer.MinAccuracy(), 1u);
  EXPECT_EQ(timer.MinResolution(), 5u);
  EXPECT_EQ(timer.Resolution(), 1u);
  EXPECT_EQ(timer.Accuracy(), 0u);
  EXPECT_EQ(timer.ThreadClass(), TThreadClass::tcNormal);
  EXPECT_EQ(timer.ThreadPriority(), TThreadPriority::tpNormal);
  EXPECT_FALSE(timer.Enabled());
}

// Writing the current value does nothing, so the speed stays at the one measured during
// construction. Any other write recalibrates, even when the clock cannot change because there is
// no TSC or the timer is enabled. An enabled timer thus sleeps 10 and 1000 ms again but stays on
// the TSC.
TEST(THighResTimer, UseTscWriteRules) {
  struct Row {
    const char* name;
    bool tsc;
    bool enabled;
    std::vector<bool> writes;
    bool useTsc;
    std::vector<uint32_t> waits;  // calibration sleeps after construction
    double countSpeed;
  };
  // Between construction and the writes the performance counter frequency doubles, so a
  // calibration on it shows as 2000 counts per microsecond.
  const Row rows[] = {
      {"same value", true, false, {true}, true, {}, kTscSpeed},
      {"same value, no TSC", false, false, {false}, false, {}, 1000.0},
      {"no TSC stays off, recalibrates", false, false, {true}, false, {}, 2000.0},
      {"switch off", true, false, {false}, false, {}, 2000.0},
      {"switch on again", true, false, {false, true}, true, {10, 1000}, kTscSpeed},
      {"enabled keeps the clock", true, true, {false}, true, {10, 1000}, kTscSpeed},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FakeTimerPlatform platform;
    if (row.tsc) platform.leaves = WithTsc();
    THighResTimer timer(platform);
    timer.SetEnabled(row.enabled);
    // From 1000000000 to 2000000000 counts per second, which turns 1000 counts per microsecond
    // into 2000 once the speed is measured again.
    platform.frequency *= 2;
    // Forgets the sleeps of the constructor's calibration, so that waits lists just those caused
    // by the writes.
    platform.sleeps.clear();
    for (const bool value : row.writes) timer.SetUseTSC(value);

    EXPECT_EQ(timer.UseTSC(), row.useTsc);
    EXPECT_EQ(platform.sleeps, row.waits);
    EXPECT_DOUBLE_EQ(timer.CountSpeed(), row.countSpeed);
    EXPECT_EQ(timer.ReadCounter(), row.useTsc ? platform.tsc : platform.performanceCounter);
  }
}

TEST(THighResTimer, EnablingTwiceMakesOneThreadAndDisablingTwiceFreesItOnce) {
  FakeTimerPlatform platform;
  THighResTimer timer(platform);
  EXPECT_EQ(timer.LatestCount(), 0);
  // A zero timeout polls: with no tick pending it returns false at once.
  EXPECT_FALSE(timer.WaitForTick(std::chrono::milliseconds(0)));

  timer.SetEnabled(true);
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  // Read without waiting, so the timer must have been made by the time SetEnabled returns. The
  // same holds for freed after disabling.
  EXPECT_EQ(platform.timers.made, 1);
  timer.SetEnabled(false);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(platform.timers.freed, 1);

  timer.SetEnabled(true);  // a new thread after a stop
  EXPECT_EQ(platform.timers.made, 2);
}

TEST(THighResTimer, DestructionStopsTheThread) {
  FakeTimerPlatform platform;
  {
    // The inner scope ends the timer while the platform is still there to count the release.
    THighResTimer timer(platform);
    timer.SetEnabled(true);
  }
  EXPECT_EQ(platform.timers.freed, 1);
}

TEST(THighResTimer, ChangingAccuracyOrResolutionRemakesTheTimerOnceBeforeTheNextWait) {
  FakeTimerPlatform platform;
  // A fixed counter value lets the test recognize it later in LatestCount, which was 0 before the
  // first tick.
  platform.performanceCounter = 42;
  THighResTimer timer(platform);
  // Two ticks: the loop pass after the first one has been through its parameter check.
  const auto tickTwice = [&] {
    for (int tick = 0; tick < 2; ++tick) {
      platform.timers.Fire();
      ASSERT_TRUE(timer.WaitForTick(kTickWait));
    }
  };
  timer.SetEnabled(true);
  ASSERT_TRUE(platform.timers.WaitForStarts(1));
  tickTwice();
  // Two ticks without a parameter change leave the single start, so the timer is not remade on
  // each pass.
  EXPECT_EQ(platform.timers.Starts(), (std::vector<Start>{{1, 0}}));
  EXPECT_EQ(timer.LatestCount(), 42);

  timer.SetResolution(7);
  // Nothing has been fired since the change, so the setter itself must wake the worker out of its
  // wait.
  ASSERT_TRUE(platform.timers.WaitForStarts(2));
  EXPECT_FALSE(timer.WaitForTick(std::chrono::milliseconds(0)));  // the hand-over is no tick
  tickTwice();
  timer.SetAccuracy(3);
  ASSERT_TRUE(platform.timers.WaitForStarts(3));
  tickTwice();
  // Each change keeps the other parameter: the resolution of 7 is still there when the accuracy
  // becomes 3.
  EXPECT_EQ(platform.timers.Starts(), (std::vector<Start>{{1, 0}, {7, 0}, {7, 3}}));
}

TEST(THighResTimer, PrioritiesApplyAtOnceOnlyWhileTheThreadRuns) {
  FakeTimerPlatform platform;
  THighResTimer timer(platform);
  timer.SetThreadClass(TThreadClass::tcHigh);
  timer.SetThreadPriority(TThreadPriority::tpHighest);
  // Without a running thread the setters just store their values, which the getters return.
  EXPECT_TRUE(platform.schedulingSet.empty());
  EXPECT_EQ(timer.ThreadPriority(), TThreadPriority::tpHighest);

  timer.SetEnabled(true);
  EXPECT_TRUE(platform.schedulingSet.empty());  // a new thread keeps the system's defaults
  timer.SetThreadClass(TThreadClass::tcIdle);
  timer.SetThreadPriority(TThreadPriority::tpLowest);
  // The class is applied to the process id and the priority to the worker's thread id, one call
  // for each setter.
  ASSERT_EQ(platform.schedulingSet.size(), 2u);
  EXPECT_EQ(platform.schedulingSet[0].first, getpid());
  EXPECT_EQ(platform.schedulingSet[0].second, ClassScheduling(TThreadClass::tcIdle));
  EXPECT_NE(platform.schedulingSet[1].first, gettid());  // the worker, not the caller
  EXPECT_GT(platform.schedulingSet[1].first, 0);
  EXPECT_EQ(platform.schedulingSet[1].second, PriorityScheduling(TThreadPriority::tpLowest));
}

// On Linux a lower nice value is more favourable, so tpHighest maps to -2 and tpLowest to 2. The
// time critical level leaves the normal policy for SCHED_FIFO at its highest priority, where nice
// plays no part. For the classes just the sign of the nice value is checked.
TEST(Scheduling, PriorityLevelsMapOntoTheSystem) {
  EXPECT_EQ(PriorityScheduling(TThreadPriority::tpIdle).policy, SCHED_IDLE);
  EXPECT_EQ(PriorityScheduling(TThreadPriority::tpLowest), (Scheduling{SCHED_OTHER, 0, 2}));
  EXPECT_EQ(PriorityScheduling(TThreadPriority::tpNormal), (Scheduling{SCHED_OTHER, 0, 0}));
  EXPECT_EQ(PriorityScheduling(TThreadPriority::tpHighest), (Scheduling{SCHED_OTHER, 0, -2}));
  EXPECT_EQ(PriorityScheduling(TThreadPriority::tpTimeCritical),
            (Scheduling{SCHED_FIFO, sched_get_priority_max(SCHED_FIFO), 0}));
  EXPECT_LT(ClassScheduling(TThreadClass::tcHigh).nice, 0);
  EXPECT_GT(ClassScheduling(TThreadClass::tcIdle).nice, 0);
}

}  // namespace
}  // namespace kronvik
