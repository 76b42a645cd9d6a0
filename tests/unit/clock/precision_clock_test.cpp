/*
 * Drives PrecisionClock through a fake platform whose counters, CPUID leaves, sleeps and
 * scheduling calls the tests set and inspect, so rates and call orders are compared as exact
 * values. Construction can leave a calibration running in the background: a test that needs the
 * final rate settles it with WaitForCalibration, and one that needs it unfinished closes the
 * platform's gate first. Tests of the worker thread fire the fake timers by hand and wait for the
 * resulting tick or start. The Scheduling tests need no clock and check how priority levels become
 * a policy, a real-time priority and a nice value.
 */
#include "core/clock/precision_clock.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <thread>

#include "support/fake_timer_platform.h"

namespace kronvik {
namespace {

using Leaves = std::map<uint32_t, CpuidRegisters>;
using Start = FakeTimers::Start;
// Limit for waits on another thread that are expected to succeed. Where a test expects nothing to
// have happened it passes a zero wait instead.
constexpr auto kTickWait = std::chrono::seconds(5);
constexpr double kTscSpeed = FakeTimerPlatform::kTscPerMicrosecond;

// What the clock must find before it picks the timestamp counter: a highest leaf that reaches leaf
// 1, the TSC bit in leaf 1 and the invariant bit in leaf 0x80000007. The rows of the first test
// remove or spoil these in turn.
Leaves WithTsc() {
  return {{0, FakeTimerPlatform::kHighestLeaf1},
          {1, FakeTimerPlatform::kTscBit},
          {0x80000007, FakeTimerPlatform::kInvariantTscBit}};
}

TEST(PrecisionClock, ChoosesTheTimestampCounterOnlyWhenItIsInvariant) {
  struct Row {
    const char* name;
    Leaves leaves;
    bool tsc;
  };
  const CpuidRegisters highest = FakeTimerPlatform::kHighestLeaf1;
  const CpuidRegisters tsc_bit = FakeTimerPlatform::kTscBit;
  const CpuidRegisters invariant = FakeTimerPlatform::kInvariantTscBit;
  // The masks ~(1u << 4) and ~(1u << 8) set every bit except the one that matters, so code that
  // looked at a wrong bit of that register would choose the timestamp counter and fail the row.
  const Row rows[] = {
      {"no CPUID", {}, false},
      {"highest leaf 0", {{0, {0, 0, 0, 0}}, {1, tsc_bit}, {0x80000007, invariant}}, false},
      {"no TSC bit", {{0, highest}, {1, {0, 0, 0, ~(1u << 4)}}, {0x80000007, invariant}}, false},
      {"no power management leaf", {{0, highest}, {1, tsc_bit}}, false},
      {"TSC not invariant",
       {{0, highest}, {1, tsc_bit}, {0x80000007, {0, 0, 0, ~(1u << 8)}}},
       false},
      {"invariant TSC", WithTsc(), true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FakeTimerPlatform platform;
    platform.leaves = row.leaves;
    PrecisionClock timer(platform);
    ASSERT_TRUE(timer.WaitForCalibration(kTickWait));
    EXPECT_EQ(timer.HasInvariantTsc(), row.tsc);
    EXPECT_EQ(timer.UsesTsc(), row.tsc);
    // The fake counters stand still here, so one read can be compared with the field exactly.
    EXPECT_EQ(timer.ReadCounter(), row.tsc ? platform.tsc : platform.performance_counter);
    if (row.tsc) {
      EXPECT_DOUBLE_EQ(timer.CountSpeed(), kTscSpeed);
      // A short calibration before construction returns, the rest of the second after it.
      EXPECT_EQ(platform.sleeps, (std::vector<uint32_t>{20}));
      EXPECT_EQ(platform.Waits(), (std::vector<uint32_t>{980}));
    } else {
      // Performance counter counts per microsecond; construction never waits.
      EXPECT_DOUBLE_EQ(timer.CountSpeed(), 1000.0);
      EXPECT_TRUE(platform.sleeps.empty());
      EXPECT_TRUE(platform.Waits().empty());
    }
    // No privilege is asked for.
    EXPECT_TRUE(platform.scheduling_set.empty());
  }
}

TEST(PrecisionClock, TheFullCalibrationReplacesTheQuickOneInTheBackground) {
  FakeTimerPlatform platform;
  platform.leaves = WithTsc();
  // The closed gate holds the background calibration in its wait, so the rate read after
  // construction can only be the quick one.
  platform.SetGate(false);
  PrecisionClock timer(platform);
  EXPECT_DOUBLE_EQ(timer.CountSpeed(), kTscSpeed);  // the quick calibration
  EXPECT_FALSE(timer.WaitForCalibration(std::chrono::milliseconds(0)));

  // The counter runs a little faster from now on: the full calibration measures the whole second
  // from the quick calibration's first bracket.
  constexpr double kLater = kTscSpeed + 1.0;
  // Changed while the gate is still closed, so the new speed applies to the remaining 980 ms and
  // not to the 20 ms already measured.
  platform.tsc_per_microsecond = kLater;
  platform.SetGate(true);
  ASSERT_TRUE(timer.WaitForCalibration(kTickWait));
  // The mean weighted by time: 20 ms at kTscSpeed and 980 ms at kTscSpeed + 1 give kTscSpeed +
  // 0.98. A calibration that began only after the quick one would give kTscSpeed + 1 instead.
  EXPECT_DOUBLE_EQ(timer.CountSpeed(), (kTscSpeed * 20 + kLater * 980) / 1000);
}

TEST(PrecisionClock, ABackgroundCalibrationInFlightEndsWithoutWaitingForIt) {
  {
    FakeTimerPlatform platform;
    platform.leaves = WithTsc();
    // Nothing opens this gate again, so a destructor that waited for the calibration to run its
    // course would hang the test here.
    platform.SetGate(false);
    PrecisionClock timer(platform);  // destroyed while its calibration waits
  }
  FakeTimerPlatform platform;
  platform.leaves = WithTsc();
  platform.SetGate(false);
  PrecisionClock timer(platform);
  timer.SetUseTsc(false);
  // Opened only after the switch, which gives a calibration left over from the timestamp counter
  // its chance to finish and store kTscSpeed. The rate must still come out as 1000.
  platform.SetGate(true);
  ASSERT_TRUE(timer.WaitForCalibration(kTickWait));
  // The ended calibration of the timestamp counter never overwrites the new clock's rate.
  EXPECT_DOUBLE_EQ(timer.CountSpeed(), 1000.0);
  EXPECT_EQ(timer.ReadCounter(), platform.performance_counter);
}

TEST(PrecisionClock, ReadCounterIsOneReadOfTheSelectedClock) {
  for (const bool tsc : {false, true}) {
    SCOPED_TRACE(tsc);
    FakeTimerPlatform platform;
    if (tsc) platform.leaves = WithTsc();
    PrecisionClock timer(platform);
    ASSERT_TRUE(timer.WaitForCalibration(kTickWait));
    // Calibration has read the counters already, so the test notes where the totals stand and
    // compares only the differences.
    const int tsc_reads = platform.tsc_reads;
    const int performance_counter_reads = platform.performance_counter_reads;
    EXPECT_EQ(timer.ReadCounter(), tsc ? platform.tsc : platform.performance_counter);
    EXPECT_EQ(platform.tsc_reads - tsc_reads, tsc ? 1 : 0);
    EXPECT_EQ(platform.performance_counter_reads - performance_counter_reads, tsc ? 0 : 1);
  }
}

TEST(PrecisionClock, ARunAcrossASuspendReadsTheWallTimeWithTheSleep) {
  constexpr int64_t kSleepNs = 3600LL * 1000000000;
  for (const bool tsc : {false, true}) {
    SCOPED_TRACE(tsc);
    FakeTimerPlatform platform;
    if (tsc) platform.leaves = WithTsc();
    PrecisionClock timer(platform);
    ASSERT_TRUE(timer.WaitForCalibration(kTickWait));
    const int64_t start = timer.ReadCounter();
    platform.Advance(5000);
    // Suspended for an hour: the boot-time clock counts it, the monotonic clock does not, and
    // the timestamp counter starts again near zero.
    platform.boot_time += kSleepNs;
    if (tsc) platform.tsc = 12345;
    // The clocks are moved before the resume is signalled, so the watch thread finds the sleep
    // already in them when it wakes.
    platform.resume_timers.Fire();
    // In microseconds the awake part is 5000 * 1000 = 5,000,000 and the sleep 3,600,000,000. At
    // 1000 counts per microsecond the performance counter must therefore advance by
    // 3,605,000,000,000 counts.
    const double expected = (5000.0 * 1000 + kSleepNs / 1000) * timer.CountSpeed();
    // The watch thread rebases the counter; a reset one is rebased by the next read at once.
    int64_t now = timer.ReadCounter();
    // The awake time alone is far below half of the expected count, so crossing the half shows
    // that the sleep has been added. The bound on the spins makes a rebase that never comes end in
    // the failed check below and not in an endless loop.
    for (int spin = 0; spin < 1000000 && now - start < expected / 2; ++spin) {
      std::this_thread::yield();
      now = timer.ReadCounter();
    }
    // The tolerance is the number of counts in one microsecond.
    EXPECT_NEAR(static_cast<double>(now - start), expected, timer.CountSpeed());
  }
}

TEST(PrecisionClock, CalibrateRunsAtTopPriorityAndRestoresTheOldOne) {
  FakeTimerPlatform platform;
  platform.leaves = WithTsc();
  // The two old settings differ from each other and from the defaults, so restoring the wrong one,
  // or plain defaults, shows in the comparison.
  const Scheduling process_was = {SCHED_OTHER, 0, 3};
  const Scheduling thread_was = {SCHED_BATCH, 0, 5};
  platform.scheduling[getpid()] = process_was;
  pid_t thread = 0;
  // On a thread of its own, so that the calling thread and the process differ.
  std::thread([&] {
    thread = gettid();
    platform.scheduling[thread] = thread_was;
    PrecisionClock timer(platform);
    // Drops the sleep of the quick calibration in the constructor; the list then holds those of
    // Calibrate alone.
    platform.sleeps.clear();
    timer.Calibrate(1000);
  }).join();

  // The order is compared too: the process is raised before the thread, and the thread is restored
  // before the process. Reading the thread id here relies on join() having ended the thread that
  // wrote it.
  const std::vector<std::pair<pid_t, Scheduling>> expected = {
      {getpid(), ProcessPriorityScheduling(ProcessPriority::kRealTime)},
      {thread, ThreadPriorityScheduling(ThreadPriority::kTimeCritical)},
      {thread, thread_was},
      {getpid(), process_was},
  };
  EXPECT_EQ(platform.scheduling_set, expected);
  // A sleep of 10 comes before the 1000 that the caller asked for.
  EXPECT_EQ(platform.sleeps, (std::vector<uint32_t>{10, 1000}));
  EXPECT_EQ(ProcessPriorityScheduling(ProcessPriority::kRealTime).policy, SCHED_FIFO);
}

TEST(PrecisionClock, StartsWithResolutionMinAccuracyNotMinResolution) {
  FakeTimerPlatform platform;
  // Differs from the minimum accuracy of 1, so the test can tell which of the two the starting
  // resolution equals. It starts at 1, although that is below MinResolution().
  platform.minimum_period = 5;
  PrecisionClock timer(platform);
  EXPECT_EQ(timer.MinAccuracy(), 1u);
  EXPECT_EQ(timer.MinResolution(), 5u);
  EXPECT_EQ(timer.Resolution(), 1u);
  EXPECT_EQ(timer.Accuracy(), 0u);
  EXPECT_EQ(timer.WorkerProcessPriority(), ProcessPriority::kNormal);
  EXPECT_EQ(timer.WorkerThreadPriority(), ThreadPriority::kNormal);
  EXPECT_FALSE(timer.Enabled());
}

TEST(PrecisionClock, UseTscWriteRules) {
  struct Row {
    const char* name;
    bool tsc;
    bool enabled;
    // Values passed to SetUseTsc one after the other.
    std::vector<bool> writes;
    bool use_tsc;
    std::vector<uint32_t> waits;  // calibration sleeps after construction
    double count_speed;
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
    PrecisionClock timer(platform);
    ASSERT_TRUE(timer.WaitForCalibration(kTickWait));
    timer.SetEnabled(row.enabled);
    platform.frequency *= 2;
    platform.sleeps.clear();
    for (const bool value : row.writes) timer.SetUseTsc(value);

    EXPECT_EQ(timer.UsesTsc(), row.use_tsc);
    EXPECT_EQ(platform.sleeps, row.waits);
    EXPECT_DOUBLE_EQ(timer.CountSpeed(), row.count_speed);
    EXPECT_EQ(timer.ReadCounter(), row.use_tsc ? platform.tsc : platform.performance_counter);
  }
}

TEST(PrecisionClock, EnablingTwiceMakesOneThreadAndDisablingTwiceFreesItOnce) {
  FakeTimerPlatform platform;
  PrecisionClock timer(platform);
  EXPECT_EQ(timer.LatestCount(), 0);
  EXPECT_FALSE(timer.WaitForTick(std::chrono::milliseconds(0)));

  timer.SetEnabled(true);
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  // The fake counts timers made and freed, so a second worker or a double release would show here
  // even though Enabled() reads the same.
  EXPECT_EQ(platform.timers.made, 1);
  timer.SetEnabled(false);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(platform.timers.freed, 1);

  timer.SetEnabled(true);  // a new thread after a stop
  EXPECT_EQ(platform.timers.made, 2);
}

TEST(PrecisionClock, DestructionStopsTheThread) {
  FakeTimerPlatform platform;
  {
    // The inner scope ends the clock before the platform, so the platform's count can still be
    // read once the destructor has run.
    PrecisionClock timer(platform);
    timer.SetEnabled(true);
  }
  EXPECT_EQ(platform.timers.freed, 1);
}

TEST(PrecisionClock, ChangingAccuracyOrResolutionRemakesTheTimerOnceBeforeTheNextWait) {
  FakeTimerPlatform platform;
  platform.performance_counter = 42;
  PrecisionClock timer(platform);
  // Two ticks: the loop pass after the first one has been through its parameter check.
  const auto tick_twice = [&] {
    for (int tick = 0; tick < 2; ++tick) {
      platform.timers.Fire();
      // A failed ASSERT in a lambda leaves only the lambda; the test itself goes on to the next
      // line.
      ASSERT_TRUE(timer.WaitForTick(kTickWait));
    }
  };
  timer.SetEnabled(true);
  ASSERT_TRUE(platform.timers.WaitForStarts(1));
  tick_twice();
  EXPECT_EQ(platform.timers.Starts(), (std::vector<Start>{{1, 0}}));
  EXPECT_EQ(timer.LatestCount(), 42);

  timer.SetResolution(7);
  ASSERT_TRUE(platform.timers.WaitForStarts(2));
  EXPECT_FALSE(timer.WaitForTick(std::chrono::milliseconds(0)));  // the hand-over is no tick
  tick_twice();
  timer.SetAccuracy(3);
  ASSERT_TRUE(platform.timers.WaitForStarts(3));
  tick_twice();
  // Each start is a resolution followed by an accuracy: {1, 0} at first, {7, 0} after
  // SetResolution(7), {7, 3} after SetAccuracy(3). Two ticks follow each change, so a timer remade
  // again on a later pass would add a fourth entry.
  EXPECT_EQ(platform.timers.Starts(), (std::vector<Start>{{1, 0}, {7, 0}, {7, 3}}));
}

TEST(PrecisionClock, PrioritiesApplyAtOnceOnlyWhileTheThreadRuns) {
  FakeTimerPlatform platform;
  PrecisionClock timer(platform);
  timer.SetWorkerProcessPriority(ProcessPriority::kHigh);
  timer.SetWorkerThreadPriority(ThreadPriority::kHighest);
  EXPECT_TRUE(platform.scheduling_set.empty());
  EXPECT_EQ(timer.WorkerThreadPriority(), ThreadPriority::kHighest);

  timer.SetEnabled(true);
  EXPECT_TRUE(platform.scheduling_set.empty());  // a new thread keeps the system's defaults
  timer.SetWorkerProcessPriority(ProcessPriority::kIdle);
  timer.SetWorkerThreadPriority(ThreadPriority::kLowest);
  ASSERT_EQ(platform.scheduling_set.size(), 3u);
  // The class reaches the process and the worker, which keeps its own level within it.
  const pid_t worker = platform.scheduling_set[1].first;
  EXPECT_NE(worker, gettid());
  EXPECT_GT(worker, 0);
  // The class change produces the first two entries and the level change the third. The second
  // carries kHighest, which was set before the thread existed and not applied at its start, but is
  // remembered.
  const std::vector<std::pair<pid_t, Scheduling>> expected = {
      {getpid(), ProcessPriorityScheduling(ProcessPriority::kIdle)},
      {worker, WorkerScheduling(ProcessPriority::kIdle, ThreadPriority::kHighest)},
      {worker, WorkerScheduling(ProcessPriority::kIdle, ThreadPriority::kLowest)},
  };
  EXPECT_EQ(platform.scheduling_set, expected);
}

TEST(Scheduling, PriorityLevelsMapOntoTheSystem) {
  EXPECT_EQ(ThreadPriorityScheduling(ThreadPriority::kIdle).policy, SCHED_IDLE);
  EXPECT_EQ(ThreadPriorityScheduling(ThreadPriority::kLowest), (Scheduling{SCHED_OTHER, 0, 2}));
  EXPECT_EQ(ThreadPriorityScheduling(ThreadPriority::kNormal), (Scheduling{SCHED_OTHER, 0, 0}));
  EXPECT_EQ(ThreadPriorityScheduling(ThreadPriority::kHighest), (Scheduling{SCHED_OTHER, 0, -2}));
  EXPECT_EQ(ThreadPriorityScheduling(ThreadPriority::kTimeCritical),
            (Scheduling{SCHED_FIFO, sched_get_priority_max(SCHED_FIFO), 0}));
  // Only the sign is fixed for the classes: a lower nice value means more processor time, so kHigh
  // lies below zero and kIdle above.
  EXPECT_LT(ProcessPriorityScheduling(ProcessPriority::kHigh).nice, 0);
  EXPECT_GT(ProcessPriorityScheduling(ProcessPriority::kIdle).nice, 0);
}

TEST(Scheduling, AWorkersLevelCountsWithinItsClass) {
  using C = ProcessPriority;
  using P = ThreadPriority;
  const int fifo_min = sched_get_priority_min(SCHED_FIFO);
  struct Row {
    C thread_class;
    P priority;
    Scheduling scheduling;
  };
  // Under SCHED_OTHER the class shifts the level: kHighest is nice -2 on its own and -12 within
  // kHigh, while kLowest within kIdle ends at 19, the limit of the range. A thread level of kIdle
  // gives SCHED_IDLE even in kHigh, but in kRealTime it becomes the lowest FIFO priority.
  // kTimeCritical gives the same result in kNormal and kRealTime.
  const Row rows[] = {
      {C::kNormal, P::kNormal, {SCHED_OTHER, 0, 0}},
      {C::kHigh, P::kHighest, {SCHED_OTHER, 0, -12}},
      {C::kIdle, P::kLowest, {SCHED_OTHER, 0, 19}},  // within the nice range
      {C::kHigh, P::kIdle, {SCHED_IDLE, 0, 0}},
      {C::kNormal, P::kTimeCritical, ThreadPriorityScheduling(P::kTimeCritical)},
      {C::kRealTime, P::kIdle, {SCHED_FIFO, fifo_min, 0}},
      {C::kRealTime, P::kNormal, {SCHED_FIFO, fifo_min + 3, 0}},
      {C::kRealTime, P::kTimeCritical, ThreadPriorityScheduling(P::kTimeCritical)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.thread_class) * 10 + static_cast<int>(row.priority));
    EXPECT_EQ(WorkerScheduling(row.thread_class, row.priority), row.scheduling);
  }
}

}  // namespace
}  // namespace kronvik
