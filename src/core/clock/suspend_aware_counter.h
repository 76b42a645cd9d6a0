#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>

#include "core/clock/clock_reader.h"

namespace kronvik {

// The counter as the program reads it: a raw clock plus an offset that carries it through a
// suspend to RAM. A run that spans a suspend reads the wall time that passed, the sleep
// included, as a stopwatch user expects. The boot-time clock counts the sleep and the monotonic
// clock does not, so the growth of their difference tells that and how long the machine slept;
// the raw clock may have stopped, been reset or gone on counting meanwhile, and the offset is
// then moved so the counter continues the boot-time clock. It never moves backwards.
class SuspendAwareCounter {
 public:
  // `bootTime` and `monotonic` count `perMicrosecond` units per microsecond; `countSpeed` is the
  // raw clock's counts per microsecond, read at each rebase.
  SuspendAwareCounter(ClockReader boot_time, ClockReader monotonic, double per_microsecond,
                      const std::atomic<double>& count_speed);
  SuspendAwareCounter(const SuspendAwareCounter&) = delete;
  SuspendAwareCounter& operator=(const SuspendAwareCounter&) = delete;

  // Counts `raw` from now on, from its own value. Must not run beside Read on another thread.
  void Restart(ClockReader raw);

  // Any thread: one read of the raw clock plus the offset. Only a raw clock that ran backwards
  // since the last check (reset in a suspend) takes the lock and rebases at once.
  int64_t Read() {
    const int64_t raw = m_raw();
    if (raw < m_floor.load(std::memory_order_acquire)) [[unlikely]]
      return Recover(raw);
    return raw + m_offset.load(std::memory_order_relaxed);
  }

  // Any thread: rebases when the machine slept or the raw clock ran backwards since the last
  // check, and checks against the present from then on.
  void Check();

 private:
  struct Anchor {
    int64_t raw = 0;
    int64_t counter = 0;
    int64_t boot = 0;
    int64_t gap = 0;  // boot-time minus monotonic clock
  };

  int64_t Recover(int64_t raw);
  void CheckLocked();
  Anchor ReadAnchor() const;

  ClockReader m_boot_time;
  ClockReader m_monotonic;
  double m_per_microsecond = 1;
  const std::atomic<double>& m_count_speed;
  ClockReader m_raw;
  std::atomic<int64_t> m_offset = 0;
  // The raw count at the last check: a read below it means the raw clock ran backwards.
  std::atomic<int64_t> m_floor = std::numeric_limits<int64_t>::min();
  std::mutex m_mutex;
  Anchor m_anchor;
};

}  // namespace kronvik
