/*
 * Converts between counter counts and UTC by reading both clocks together on each call and
 * reckoning from that pair at the counter's speed, so steps of the system clock are followed.
 */
#include "core/course/utc_mapper.h"

#include <time.h>

#include <cmath>
#include <cstdlib>

#include "core/clock/clock_bracket.h"

namespace kronvik {
namespace {

constexpr double kNanosecondsPerMicrosecond = 1000.0;
constexpr int64_t kNanosecondsPerSecond = 1000000000;
constexpr int64_t kPartsPerMillion = 1000000;

int64_t ReadRealtime(void*) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return int64_t{now.tv_sec} * kNanosecondsPerSecond + now.tv_nsec;
}

}  // namespace

UtcTime UtcMapper::ToUtc(int64_t count) const {
  const ClockBracket bracket =
      ReadTightestBracket(CounterReader(m_counter), m_realtime_ns, kTriples);
  const double counts_per_ns = m_counter.CountSpeed() / kNanosecondsPerMicrosecond;
  // Positive for a count in the past, which then lies before the reference.
  const int64_t age_ns = std::llround(static_cast<double>(bracket.counter - count) / counts_per_ns);
  // Half the bracket's width is the pairing's own error. The slew term below adds
  // kSlewPartsPerMillion microseconds for each second of age, so old counts map less exactly.
  const int64_t half_width_ns =
      std::llround(static_cast<double>(bracket.width) / counts_per_ns / 2.0);
  // One more nanosecond for the rounding of the counts.
  const int64_t error_ns =
      half_width_ns + std::abs(age_ns) * kSlewPartsPerMillion / kPartsPerMillion + 1;
  return {bracket.reference - age_ns, error_ns};
}

int64_t UtcMapper::ToCount(int64_t utc_ns) const {
  const ClockBracket bracket =
      ReadTightestBracket(CounterReader(m_counter), m_realtime_ns, kTriples);
  const double counts_per_ns = m_counter.CountSpeed() / kNanosecondsPerMicrosecond;
  // A time before the reference gives a negative difference and so an earlier count.
  return bracket.counter +
         std::llround(static_cast<double>(utc_ns - bracket.reference) * counts_per_ns);
}

ClockReader SystemRealtimeReader() { return {ReadRealtime, nullptr}; }

}  // namespace kronvik
