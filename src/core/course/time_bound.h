#pragma once

#include <cstdint>
#include <string>

#include "core/course/course_event.h"
#include "core/time/clock_format.h"

namespace kronvik {

// How far a course time may be trusted.
enum class TimeTrust {
  kTrusted,
  // One of the two clocks was not synchronised: the time may be off by anything.
  kUnsynchronised,
  // The error bound is larger than the limit the user set.
  kOverLimit,
};

// The time from one event to another, with the sum of both events' error bounds.
struct BoundedTime {
  int64_t time_ns = 0;
  int64_t bound_ns = 0;
  TimeTrust trust = TimeTrust::kTrusted;
};

// The default limit of a trusted time's error bound: 1 ms.
inline constexpr int64_t kDefaultErrorLimitNs = 1000000;

// How far a clock may be off: the kernel's estimated error, or its maximum error where that is
// smaller (phc2sys keeps only the maximum; chrony keeps both).
int64_t ClockErrorNs(const ClockState& clock);
// An event's error bound: its clock's error and the counter mapping's.
int64_t EventErrorNs(const CourseEvent& event);

// The time from `from` to `to`: flagged when either clock was not synchronised, else when the
// bound exceeds limit_ns.
BoundedTime TimeBetween(const CourseEvent& from, const CourseEvent& to, int64_t limit_ns);

// The fraction digits a time with this error bound may show, at most `precision`: a digit is
// shown only when the bound is no larger than its unit (3 digits for 1 ms, 1 for 100 ms).
int TrustedFractionDigits(int64_t bound_ns, int precision);

// The time as a clock text of the split list ("1.02,53"), with only the fraction digits its
// bound allows within the display precision, cut off like every clock text.
std::string BoundedTimeText(const BoundedTime& time, const ClockFormat& format);

}  // namespace kronvik
