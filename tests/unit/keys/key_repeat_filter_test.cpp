/*
 * Feeds a KeyRepeatFilter scripted presses and releases and checks which presses count as new and
 * which as repeats of a held key. Each case gets a filter of its own, so no held key carries over
 * to the next case. Within a case the order of the steps matters, since an answer depends on the
 * presses and releases before it.
 */
#include "core/keys/key_repeat_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kronvik {
namespace {

struct Step {
  bool press;
  uint8_t keycode;
  uint32_t time;
  bool is_new = false;  // expected from a press
};

constexpr uint8_t kF12 = 96;
constexpr uint8_t kF11 = 95;

Step P(uint8_t keycode, uint32_t time, bool is_new) { return {true, keycode, time, is_new}; }
// Leaves is_new at its default, which the test does not compare for a release.
Step R(uint8_t keycode, uint32_t time) { return {false, keycode, time}; }

TEST(KeyRepeatFilter, OnlyTheFirstPressOfAHeldKeyIsNew) {
  struct Case {
    std::string name;
    std::vector<Step> steps;
  };
  // A release cancels a hold only if the next press has another time: released and pressed at 1660
  // is a repeat, released at 1710 and pressed at 1900 is new. The wrap case works in unsigned
  // arithmetic: 0x10 - 0xffffff00 is 0x110, so just 272 have passed.
  const std::vector<Case> cases = {
      {"pressed, released, pressed again",
       {P(kF12, 1000, true), R(kF12, 1100), P(kF12, 1300, true)}},
      {"detectable auto-repeat: presses only",
       {P(kF12, 1000, true), P(kF12, 1660, false), P(kF12, 1700, false), R(kF12, 1720),
        P(kF12, 2500, true)}},
      {"classic auto-repeat: release and press with one time stamp",
       {P(kF12, 1000, true), R(kF12, 1660), P(kF12, 1660, false), R(kF12, 1700),
        P(kF12, 1700, false), R(kF12, 1710), P(kF12, 1900, true)}},
      {"another key pressed while one is held",
       {P(kF12, 1000, true), P(kF11, 1200, true), P(kF11, 1900, false), R(kF12, 1950),
        P(kF11, 1990, false)}},
      {"server time wraps while held", {P(kF12, 0xffffff00u, true), P(kF12, 0x10, false)}},
      {"a lost release does not block the key for good",
       {P(kF12, 1000, true), P(kF12, 9000, true)}},
      // Qt's screen reader bridge hands keys on again without their time: a release and a
      // press then share the time 0, and are presses of their own all the same.
      {"without time stamps",
       {P(kF12, 0, true), R(kF12, 0), P(kF12, 0, true), R(kF12, 0), P(kF12, 0, true),
        P(kF12, 0, false)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyRepeatFilter filter;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      if (step.press)
        EXPECT_EQ(filter.Press(step.keycode, step.time), step.is_new) << "step " << i;
      else
        filter.Release(step.keycode, step.time);
    }
  }
}

}  // namespace
}  // namespace kronvik
