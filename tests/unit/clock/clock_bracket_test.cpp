#include "core/clock/clock_bracket.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace kronvik {
namespace {

// A clock that returns its script, one value per read.
struct ScriptedClock {
  std::vector<int64_t> values;
  size_t next = 0;

  static int64_t Read(void* context) {
    auto* self = static_cast<ScriptedClock*>(context);
    return self->values.at(self->next++);
  }
  ClockReader Reader() { return {&Read, this}; }
};

TEST(ClockBracket, KeepsTheTightestTripleAndItsMidpoint) {
  struct Row {
    const char* name;
    std::vector<int64_t> counter;  // two reads per triple
    std::vector<int64_t> reference;
    ClockBracket expected;
  };
  const Row rows[] = {
      // The thread lost the processor between the reads of the first and the last triple.
      {"preempted triples lose",
       {100, 9100, 9200, 9260, 9300, 15300},
       {50, 4630, 9000},
       {9230, 4630, 60}},
      {"the first of equal widths", {100, 160, 200, 260}, {1, 2}, {130, 1, 60}},
      // Read on two processors out of step: a counter that ran backwards brackets nothing.
      {"backwards is no bracket", {500, 400, 600, 700}, {1, 2}, {650, 2, 100}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptedClock counter{row.counter};
    ScriptedClock reference{row.reference};
    const ClockBracket bracket = ReadTightestBracket(counter.Reader(), reference.Reader(),
                                                     static_cast<int>(row.reference.size()));
    EXPECT_EQ(bracket.counter, row.expected.counter);
    EXPECT_EQ(bracket.reference, row.expected.reference);
    EXPECT_EQ(bracket.width, row.expected.width);
  }
}

TEST(ClockBracket, CountSpeedIsCounterCountsPerReferenceMicrosecond) {
  const ClockBracket begin{1000, 5000, 60};
  const ClockBracket end{1000 + 2600000000LL, 5000 + 1000000000LL, 80};
  EXPECT_DOUBLE_EQ(CountSpeedBetween(begin, end, 1000.0), 2600.0);
}

}  // namespace
}  // namespace kronvik
