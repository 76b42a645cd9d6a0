/*
 * Checks the real POSIX clock sources rather than a fake. Each counter offered on this machine
 * must never step back, and the calibrated rate must turn a count difference into the time that
 * CLOCK_MONOTONIC saw pass.
 */
#include "core/clock/posix_timer_platform.h"

#include <gtest/gtest.h>
#include <time.h>

#include <thread>
#include <vector>

#include "core/clock/precision_clock.h"

namespace kronvik {
namespace {

int64_t MonotonicNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000 + now.tv_nsec;
}

TEST(PosixTimerPlatform, ReadersCountUpward) {
  PosixTimerPlatform platform;
  std::vector<ClockReader> readers = {platform.PerformanceCounterReader()};
#if defined(__x86_64__) || defined(__i386__)
  readers.push_back(platform.TscReader());
#endif
  for (const ClockReader& reader : readers) {
    int64_t previous = reader();
    for (int read = 0; read < 10000; ++read) {
      const int64_t count = reader();
      ASSERT_GE(count, previous);
      previous = count;
    }
    // A counter stuck at zero would pass the comparisons above, so the last value must also be
    // positive.
    EXPECT_GT(previous, 0);
  }
}

TEST(PosixTimerPlatform, CalibratedCountSpeedMeasures200MillisecondsToTheMillisecond) {
  PrecisionClock timer;  // calibrates the real clock for about a second
  const int64_t count0 = timer.ReadCounter();
  const int64_t nanoseconds0 = MonotonicNanoseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const int64_t count1 = timer.ReadCounter();
  const int64_t nanoseconds1 = MonotonicNanoseconds();

  // Counts divided by counts per microsecond, then by 1000, give milliseconds. The reference is
  // the measured span, not 200, so a sleep that overruns does not fail the test.
  const double measured = static_cast<double>(count1 - count0) / timer.CountSpeed() / 1000.0;
  EXPECT_NEAR(measured, static_cast<double>(nanoseconds1 - nanoseconds0) / 1e6, 1.0);
}

}  // namespace
}  // namespace kronvik
