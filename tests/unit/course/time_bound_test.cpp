/*
 * Checks how far a time between two stations can be trusted and how it is shown. TimeBetween adds
 * up the errors of both events and judges the sum against a limit, and the text then drops digits
 * finer than that bound. ClockStateOf supplies the clock states this rests on, made from the
 * kernel's report.
 */
#include "core/course/time_bound.h"

#include <gtest/gtest.h>
#include <sys/timex.h>

#include <string>

#include "core/course/kernel_clock_state.h"
#include "course/course_rig.h"

namespace kronvik {
namespace {

using testing_course::Event;
using testing_course::kMs;
using testing_course::kUs;

constexpr auto kStart = CourseEventKind::kStart;
constexpr auto kFinish = CourseEventKind::kFinish;

TEST(TimeBound, BothClocksBoundTheTimeAndAnyUnsynchronisedOneFlagsIt) {
  struct Row {
    const char* name;
    ClockState start;
    ClockState finish;
    int64_t limit_ns;
    int64_t bound_ns;
    TimeTrust trust;
  };
  // For each clock the smaller of the estimated and maximum error counts, plus 1 µs of mapping per
  // event. On the LAN that is 20 + 30 + 2 = 52 µs, through phc2sys 2 + 3 + 2 = 7 µs. The sum of
  // 1102 µs fails the default limit but passes one of 2 ms. An unsynchronised clock overrides the
  // comparison, even at 23 µs.
  const Row rows[] = {
      // Estimated errors 20 and 30 µs, 1 µs of mapping each.
      {"NTP on a LAN",
       {true, 20 * kUs, 900 * kUs},
       {true, 30 * kUs, 900 * kUs},
       kDefaultErrorLimitNs,
       52 * kUs,
       TimeTrust::kTrusted},
      // phc2sys keeps the maximum error small and leaves the estimate at the kernel's 16 s.
      {"PTP through phc2sys",
       {true, 16000000 * kUs, 2 * kUs},
       {true, 16000000 * kUs, 3 * kUs},
       kDefaultErrorLimitNs,
       7 * kUs,
       TimeTrust::kTrusted},
      {"over the limit",
       {true, 600 * kUs, 900 * kUs},
       {true, 500 * kUs, 900 * kUs},
       kDefaultErrorLimitNs,
       1102 * kUs,
       TimeTrust::kOverLimit},
      {"a limit of the user's",
       {true, 600 * kUs, 900 * kUs},
       {true, 500 * kUs, 900 * kUs},
       2 * kMs,
       1102 * kUs,
       TimeTrust::kTrusted},
      {"one clock not synchronised, however small its error",
       {false, 1 * kUs, 1 * kUs},
       {true, 20 * kUs, 900 * kUs},
       kDefaultErrorLimitNs,
       23 * kUs,
       TimeTrust::kUnsynchronised},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const BoundedTime time = TimeBetween(Event("S", 1, kStart, 0, row.start),
                                         Event("F", 1, kFinish, 61500, row.finish), row.limit_ns);
    EXPECT_EQ(time.time_ns, 61500 * kMs);
    EXPECT_EQ(time.bound_ns, row.bound_ns);
    EXPECT_EQ(time.trust, row.trust);
  }
}

TEST(TimeBound, NoDigitFinerThanTheBound) {
  struct Row {
    int64_t bound_ns;
    int precision;
    int digits;
    const char* text;  // of 61.2345 s at 9 digit positions
  };
  // A digit stays while its unit is at least as large as the bound. At exactly 1 ms the
  // thousandths remain, and one nanosecond more leaves hundredths. A bound of 40 ms leaves tenths,
  // and 150 ms leaves whole seconds. The user's precision is an upper limit, so a small bound does
  // not add digits.
  const Row rows[] = {
      {52 * kUs, 3, 3, "1.01,234"},   {1 * kMs, 3, 3, "1.01,234"},
      {1 * kMs + 1, 3, 2, "1.01,23"}, {52 * kUs, 1, 1, "1.01,2"},  // the user's /A stays
      {40 * kMs, 3, 1, "1.01,2"},     {100 * kMs, 3, 1, "1.01,2"},
      {150 * kMs, 3, 0, "1.01"},      {16000000 * kMs, 3, 0, "1.01"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.bound_ns);
    EXPECT_EQ(TrustedFractionDigits(row.bound_ns, row.precision), row.digits);
    EXPECT_EQ(
        BoundedTimeText({61234500 * kUs, row.bound_ns, TimeTrust::kTrusted}, {row.precision, 9}),
        row.text);
  }
}

TEST(TimeBound, TheKernelsReportAsAClockState) {
  struct Row {
    KernelClockReport report;
    bool synchronised;
  };
  // Either sign is enough to make a clock unsynchronised: the state TIME_ERROR or the flag
  // STA_UNSYNC. An announced leap second is a normal state and must not distrust the clock.
  const Row rows[] = {
      {{TIME_OK, STA_PLL, 25, 400}, true},
      {{TIME_INS, STA_PLL | STA_INS, 25, 400}, true},  // a leap second announced
      {{TIME_ERROR, STA_PLL, 25, 400}, false},
      {{TIME_OK, STA_PLL | STA_UNSYNC, 25, 400}, false},
      {{-1, 0, 25, 400}, false},  // the read failed
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.report.status);
    const ClockState clock = ClockStateOf(row.report);
    EXPECT_EQ(clock.synchronised, row.synchronised);
    // The report is in microseconds and the state in nanoseconds, so 25 becomes 25,000. The errors
    // are passed on in the unsynchronised rows too, so they say nothing without the flag.
    EXPECT_EQ(clock.estimated_error_ns, 25 * kUs);
    EXPECT_EQ(clock.maximum_error_ns, 400 * kUs);
  }
}

}  // namespace
}  // namespace kronvik
