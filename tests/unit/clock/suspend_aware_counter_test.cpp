#include "core/clock/suspend_aware_counter.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

constexpr double kSpeed = 3000.0;  // raw counts per microsecond
constexpr int64_t kNsPerSecond = 1000000000;

// Clocks the test moves by hand: the raw counter, the monotonic and the boot-time clock in
// nanoseconds.
struct Clocks {
  int64_t raw = 5000000;
  int64_t monotonic = 7000;
  int64_t boot = 9000;

  static int64_t ReadRaw(void* c) { return static_cast<Clocks*>(c)->raw; }
  static int64_t ReadMonotonic(void* c) { return static_cast<Clocks*>(c)->monotonic; }
  static int64_t ReadBoot(void* c) { return static_cast<Clocks*>(c)->boot; }

  // Time passes with the machine awake.
  void Pass(int64_t seconds) {
    raw += seconds * 1000000 * static_cast<int64_t>(kSpeed);
    monotonic += seconds * kNsPerSecond;
    boot += seconds * kNsPerSecond;
  }
};

struct Rig {
  Rig() { counter.Restart({&Clocks::ReadRaw, &clocks}); }

  Clocks clocks;
  std::atomic<double> speed = kSpeed;
  SuspendAwareCounter counter{
      {&Clocks::ReadBoot, &clocks}, {&Clocks::ReadMonotonic, &clocks}, 1000.0, speed};
};

TEST(SuspendAwareCounter, ReadsTheRawClockUntilTheMachineSleeps) {
  Rig rig;
  const int64_t start = rig.counter.Read();
  EXPECT_EQ(start, rig.clocks.raw);
  rig.clocks.Pass(10);
  rig.counter.Check();
  EXPECT_EQ(rig.counter.Read() - start, 10 * 1000000 * 3000LL);
}

TEST(SuspendAwareCounter, ASuspendCountsAsTheWallTimeThatPassed) {
  constexpr int64_t kSleep = 600;
  constexpr int64_t kAwake = 4;  // seconds on each side of the sleep
  const int64_t expected = (2 * kAwake + kSleep) * 1000000 * 3000LL;
  struct Row {
    const char* name;
    int64_t counted;         // raw counts in the sleep
    bool reset;              // the raw clock starts again near zero at the resume
    bool read_before_check;  // the first read comes before the resume is checked
  };
  const Row rows[] = {
      // The counter went on counting through the sleep: nothing to do.
      {"kept counting", kSleep * 1000000 * 3000LL, false, false},
      // Stopped in the sleep, as the monotonic clock does: the check adds the sleep.
      {"stopped", 0, false, false},
      // Reset at the resume: even a read before the check never goes backwards.
      {"reset", 0, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Rig rig;
    const int64_t start = rig.counter.Read();
    rig.clocks.Pass(kAwake);
    const int64_t before_sleep = rig.counter.Read();
    const int64_t raw_at_sleep = rig.clocks.raw;
    rig.clocks.boot += kSleep * kNsPerSecond;
    rig.clocks.raw = row.reset ? 1000 : raw_at_sleep + row.counted;
    if (row.read_before_check) {
      EXPECT_GE(rig.counter.Read(), before_sleep);
    }
    rig.counter.Check();
    rig.clocks.Pass(kAwake);
    EXPECT_EQ(rig.counter.Read() - start, expected);
    // Checks that find no further sleep leave the counter as it is.
    rig.counter.Check();
    EXPECT_EQ(rig.counter.Read() - start, expected);
  }
}

TEST(SuspendAwareCounter, AResetCounterIsRebasedAtTheFirstReadWithoutACheck) {
  Rig rig;
  const int64_t start = rig.counter.Read();
  rig.clocks.Pass(2);
  rig.clocks.boot += 30 * kNsPerSecond;
  rig.clocks.raw = 1234;
  EXPECT_EQ(rig.counter.Read() - start, 32 * 1000000 * 3000LL);
}

}  // namespace
}  // namespace kronvik
