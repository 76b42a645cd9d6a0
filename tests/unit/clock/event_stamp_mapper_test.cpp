#include "core/clock/event_stamp_mapper.h"

#include <gtest/gtest.h>

#include <optional>

namespace kronvik {
namespace {

// A counter at 3 counts per microsecond and the monotonic clock, both set by the test.
struct FakeClocks : CounterClock {
  int64_t counter = 0;
  int64_t monotonic_ns = 0;

  int64_t ReadCounter() override { return counter; }
  double CountSpeed() const override { return 3.0; }
  static int64_t ReadMonotonic(void* context) {
    return static_cast<FakeClocks*>(context)->monotonic_ns;
  }
  ClockReader Monotonic() { return {&ReadMonotonic, this}; }
};

TEST(EventStampMapper, PlacesTrustedStampsInThePastAndRefusesTheRest) {
  constexpr int64_t kMs = 1000000;
  struct Row {
    const char* name;
    int64_t monotonic_ns;
    uint32_t stamp_ms;
    std::optional<int64_t> counts_back;  // from the present count; nothing: refused
  };
  // The present: 5 000 000 ms and 400 us of the monotonic clock.
  constexpr int64_t kNow = 5000000 * kMs + 400000;
  const Row rows[] = {
      {"600 ms ago", kNow, 5000000 - 600, (600 * 1000 + 400) * 3},
      {"this millisecond", kNow, 5000000, 400 * 3},
      {"a stamp a little ahead counts as now", kNow, 5000000 + 3, 0},
      {"at the oldest trusted age", kNow, 5000000 - 10000, (10000 * 1000 + 400) * 3},
      {"too old", kNow, 5000000 - 10001, std::nullopt},
      {"from the future", kNow, 5000000 + 6, std::nullopt},
      {"no stamp", kNow, 0, std::nullopt},
      {"another clock", kNow, 3000000000u, std::nullopt},
      // The monotonic clock past 2^32 ms: its low 32 bits are 5, the stamp was taken before the
      // wrap.
      {"across the wrap", (int64_t{1} << 32) * kMs + 5 * kMs, 0xFFFFFFFFu - 94, 100 * 1000 * 3},
  };
  for (const Row& row : rows) {
    FakeClocks clocks;
    clocks.counter = 1000000000000;
    clocks.monotonic_ns = row.monotonic_ns;
    const EventStampMapper mapper(clocks, clocks.Monotonic());
    const std::optional<int64_t> count = mapper.CountAt(row.stamp_ms);
    if (row.counts_back) {
      ASSERT_TRUE(count.has_value()) << row.name;
      EXPECT_EQ(clocks.counter - *count, *row.counts_back) << row.name;
    } else {
      EXPECT_FALSE(count.has_value()) << row.name;
    }
  }
}

}  // namespace
}  // namespace kronvik
