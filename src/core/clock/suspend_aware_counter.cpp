#include "core/clock/suspend_aware_counter.h"

#include <algorithm>
#include <cmath>

#include "core/clock/clock_bracket.h"

namespace kronvik {
namespace {

// A sleep shorter than this is no suspend but a preemption between the clock reads.
constexpr double kMinSleepMicroseconds = 1000;
constexpr int kBracketTriples = 8;
constexpr int kGapReads = 3;

}  // namespace

SuspendAwareCounter::SuspendAwareCounter(ClockReader boot_time, ClockReader monotonic,
                                         double per_microsecond,
                                         const std::atomic<double>& count_speed)
    : m_boot_time(boot_time),
      m_monotonic(monotonic),
      m_per_microsecond(per_microsecond),
      m_count_speed(count_speed) {}

void SuspendAwareCounter::Restart(ClockReader raw) {
  std::lock_guard lock(m_mutex);
  m_raw = raw;
  m_offset.store(0);
  m_anchor = ReadAnchor();
  m_anchor.counter = m_anchor.raw;
  m_floor.store(m_anchor.raw, std::memory_order_release);
}

void SuspendAwareCounter::Check() {
  std::lock_guard lock(m_mutex);
  CheckLocked();
}

int64_t SuspendAwareCounter::Recover(int64_t raw) {
  std::lock_guard lock(m_mutex);
  CheckLocked();
  return raw + m_offset.load(std::memory_order_relaxed);
}

void SuspendAwareCounter::CheckLocked() {
  Anchor now = ReadAnchor();
  int64_t offset = m_offset.load(std::memory_order_relaxed);
  const double slept = static_cast<double>(now.gap - m_anchor.gap) / m_per_microsecond;
  if (slept > kMinSleepMicroseconds || now.raw < m_anchor.raw) {
    // Where the counter would be had it counted through the sleep.
    const double microseconds = static_cast<double>(now.boot - m_anchor.boot) / m_per_microsecond;
    const int64_t expected = m_anchor.counter + std::llround(microseconds * m_count_speed.load());
    offset = std::max(offset, expected - now.raw);
    m_offset.store(offset, std::memory_order_relaxed);
  }
  now.counter = now.raw + offset;
  m_anchor = now;
  // Released after the offset, so a reader that sees the new floor sees the new offset.
  m_floor.store(now.raw, std::memory_order_release);
}

SuspendAwareCounter::Anchor SuspendAwareCounter::ReadAnchor() const {
  Anchor anchor;
  const ClockBracket bracket = ReadTightestBracket(m_raw, m_boot_time, kBracketTriples);
  anchor.raw = bracket.counter;
  anchor.boot = bracket.reference;
  // Read boot time first: a preemption before the monotonic read only shrinks the gap, so the
  // largest of a few reads is the true one.
  anchor.gap = std::numeric_limits<int64_t>::min();
  for (int read = 0; read < kGapReads; ++read) {
    const int64_t boot = m_boot_time();
    anchor.gap = std::max(anchor.gap, boot - m_monotonic());
  }
  return anchor;
}

}  // namespace kronvik
