#include "core/clock/clock_sampler_thread.h"

#include <gtest/gtest.h>

#include "core/clock/posix_timer_platform.h"
#include "core/clock/precision_clock.h"

namespace kronvik {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
constexpr auto kTickWait = std::chrono::seconds(5);
// Far below any period used here: disabling must not wait for the next tick.
constexpr auto kPrompt = milliseconds(500);

// The real clock and timerfd, on a processor that reports no timestamp counter, so the timer is
// made without a calibration wait.
class NoTscPlatform : public PosixTimerPlatform {
 public:
  std::optional<CpuidRegisters> Cpuid(uint32_t) override { return std::nullopt; }
};

milliseconds TimeToDisable(PrecisionClock& timer) {
  const auto start = steady_clock::now();
  timer.SetEnabled(false);
  return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
}

TEST(ClockSamplerThread, TicksOnTheRealTimerAndStopsWithoutWaitingForAPeriod) {
  NoTscPlatform platform;
  PrecisionClock timer(platform);
  EXPECT_DOUBLE_EQ(timer.CountSpeed(), 1000.0);
  timer.SetEnabled(true);
  ASSERT_TRUE(timer.WaitForTick(kTickWait));
  const int64_t first = timer.LatestCount();
  ASSERT_TRUE(timer.WaitForTick(kTickWait));
  EXPECT_GT(first, 0);
  EXPECT_GT(timer.LatestCount(), first);
  EXPECT_LE(timer.LatestCount(), timer.ReadCounter());

  timer.SetResolution(60000);
  EXPECT_LT(TimeToDisable(timer), kPrompt);
}

TEST(ClockSamplerThread, StaysStoppableWhenTheTimerCannotBeMadeAndRecoversWithAValidPeriod) {
  NoTscPlatform platform;
  PrecisionClock timer(platform);
  timer.SetResolution(0);
  timer.SetEnabled(true);
  EXPECT_FALSE(timer.WaitForTick(milliseconds(20)));
  EXPECT_LT(TimeToDisable(timer), kPrompt);

  timer.SetEnabled(true);
  timer.SetResolution(1);  // reaches the waiting thread, which makes the timer now
  EXPECT_TRUE(timer.WaitForTick(kTickWait));
  EXPECT_LT(TimeToDisable(timer), kPrompt);
}

}  // namespace
}  // namespace kronvik
