/*
 * Converts an event's millisecond stamp into a counter reading by subtracting its age, in counts,
 * from the present reading.
 */
#include "core/clock/event_stamp_mapper.h"

#include <algorithm>
#include <cmath>

namespace kronvik {
namespace {

constexpr int64_t kNanosecondsPerMillisecond = 1000000;

}  // namespace

std::optional<int64_t> EventStampMapper::CountAt(uint32_t stamp_ms) const {
  if (stamp_ms == 0) return std::nullopt;
  const int64_t count = m_counter.ReadCounter();
  const int64_t now_ns = m_monotonic_ns();
  // The difference of two wrapping millisecond counts, taken in 32 bits, survives the wrap.
  const auto now_ms = static_cast<uint32_t>(now_ns / kNanosecondsPerMillisecond);
  const auto age_ms = static_cast<int32_t>(now_ms - stamp_ms);
  if (age_ms < -kFutureSlackMs || age_ms > kMaxAgeMs) return std::nullopt;
  // At 5000.4 ms a stamp of 4990 is 10.4 ms old, 10400 counts back at one count per microsecond. A
  // stamp slightly ahead is clamped to the present count.
  const int64_t age_ns = std::max<int64_t>(
      0, age_ms * kNanosecondsPerMillisecond + now_ns % kNanosecondsPerMillisecond);
  const double age_us = static_cast<double>(age_ns) / 1000.0;
  return count - std::llround(age_us * m_counter.CountSpeed());
}

}  // namespace kronvik
