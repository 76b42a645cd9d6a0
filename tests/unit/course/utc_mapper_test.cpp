#include "core/course/utc_mapper.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kronvik {
namespace {

// (counter, system clock, counter) readings as the mapper takes them, in order, from a script.
struct Triple {
  int64_t before;
  int64_t realtime_ns;
  int64_t after;
};

class ScriptedClocks : public CounterClock {
 public:
  ScriptedClocks(std::vector<Triple> triples, double speed) : m_speed(speed) {
    for (const Triple& triple : triples) {
      m_counter.push_back(triple.before);
      m_counter.push_back(triple.after);
      m_realtime.push_back(triple.realtime_ns);
    }
  }
  int64_t ReadCounter() override { return m_counter[m_counter_read++ % m_counter.size()]; }
  double CountSpeed() const override { return m_speed; }
  ClockReader Realtime() {
    return {[](void* self) {
              auto* clocks = static_cast<ScriptedClocks*>(self);
              return clocks->m_realtime[clocks->m_realtime_read++ % clocks->m_realtime.size()];
            },
            this};
  }

 private:
  double m_speed;
  std::vector<int64_t> m_counter;
  std::vector<int64_t> m_realtime;
  size_t m_counter_read = 0;
  size_t m_realtime_read = 0;
};

// Eight brackets, the fourth the tightest: 3000 counts wide at 3000 counts per µs, so the
// system clock was read within ±0.5 µs of counter 1001500.
std::vector<Triple> Brackets() {
  std::vector<Triple> triples(UtcMapper::kTriples, {0, 7000000000, 9000000});
  triples[3] = {1000000, 2000000000, 1003000};
  return triples;
}

TEST(UtcMapper, AnEdgeCountLiesOnTheSystemClockThroughTheTightestBracket) {
  struct Row {
    int64_t count;
    int64_t utc_ns;
    int64_t error_ns;  // half the bracket, the slew since the edge, 1 ns of rounding
  };
  const Row rows[] = {
      {1001500, 2000000000, 500 + 0 + 1},
      // 1 ms (3 000 000 counts) before the bracket: 0.5 µs more for the slew of 500 ppm.
      {1001500 - 3000000, 2000000000 - 1000000, 500 + 500 + 1},
      // A second before: 500 µs of slew.
      {1001500 - 3000000000, 1000000000, 500 + 500000 + 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    ScriptedClocks clocks(Brackets(), 3000.0);
    const UtcMapper mapper(clocks, clocks.Realtime());
    const UtcTime utc = mapper.ToUtc(row.count);
    EXPECT_EQ(utc.utc_ns, row.utc_ns);
    EXPECT_EQ(utc.error_ns, row.error_ns);
  }
}

TEST(UtcMapper, AnotherStationsMomentLiesOnThisCounter) {
  ScriptedClocks clocks(Brackets(), 3000.0);
  const UtcMapper mapper(clocks, clocks.Realtime());
  // 2.5 ms before the bracket's reading of the system clock.
  EXPECT_EQ(mapper.ToCount(2000000000 - 2500000), 1001500 - 7500000);
}

}  // namespace
}  // namespace kronvik
