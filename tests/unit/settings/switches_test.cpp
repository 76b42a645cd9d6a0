#include "core/settings/switches.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

struct Row {
  std::vector<std::string> arguments;
  int precision;
  int digits;
  int rounding;
};

TEST(ParseSwitches, SwitchRules) {
  const Row rows[] = {
      {{}, 3, 9, 100},
      {{"/a1"}, 1, 9, 100},
      {{"/A1"}, 1, 9, 100},
      {{"/A"}, 3, 9, 100},          // no value
      {{"/Ax"}, 3, 9, 100},         // not a number
      {{"/A2x"}, 3, 9, 100},        // trailing garbage
      {{"/A0", "/A2"}, 2, 9, 100},  // a later switch overrides
      {{"/A1", "/A3"}, 3, 9, 100},  // also back to the default
      {{"/A4"}, 3, 9, 100},         // outside 0..3: ignored
      {{"/A-1"}, 3, 9, 100},
      {{"/A2", "/A7"}, 2, 9, 100},  // an ignored switch keeps the earlier value
      {{"/d7", "/R40"}, 3, 7, 40},
      {{"/R-5"}, 3, 9, 0},  // negative rounding is square corners
      {{"/R250"}, 3, 9, 100},
      {{"/R+30"}, 3, 9, 30},
      {{"A2", "-A2", "/X5", "/", ""}, 3, 9, 100},  // not switches, or unknown letters
  };
  for (const auto& row : rows) {
    std::string trace;
    for (const auto& a : row.arguments) trace += a + " ";
    SCOPED_TRACE(trace);
    const Switches line = ParseSwitches(row.arguments);
    EXPECT_EQ(line.precision, row.precision);
    EXPECT_EQ(line.digits, row.digits);
    EXPECT_EQ(line.rounding, row.rounding);
  }
}

}  // namespace
}  // namespace kronvik
