/*
 * Replays timed key presses on a run and checks the lap time shown for each split list entry. A
 * case sets up a fresh rig, plays its steps and compares the expected strings twice: with
 * SplitLapTimes called directly on the entries, and with the lap times that the run's view
 * carries.
 */
#include "core/protocol/split_lap_times.h"

#include <gtest/gtest.h>

#include "protocol_rig.h"

namespace kronvik::testing_protocol {
namespace {

struct Case {
  const char* name;
  Setup setup;
  std::vector<Step> steps;
  std::vector<std::string> lap_times;  // one per split list entry
};

// In the first case the pause from 8000 to 10000 drops out: 14456 - 5123 - 2000 = 7333. In the
// countdown the hold from 30000 to 45000 does, leaving 55000 - 45000 = 10000.
const Case kCases[] = {
    {"count-up: laps and the STOP, pauses left out",
     {},
     {{0, Act::kEnter},
      {5123, Act::kSpace},
      {8000, Act::kPause},
      {10000, Act::kPause},
      {14456, Act::kSpace},
      {64789, Act::kEnter}},
     {"", "5,123", "", "7,333", "50,333"}},
    {"precision 1",
     {.format = {1, 9}},
     {{0, Act::kEnter}, {5100, Act::kSpace}, {7300, Act::kSpace}},
     {"", "5,1", "2,2"}},
    {"countdown: time that ran, across a hold",
     {.countdown = true, .preset = 60000},
     {{0, Act::kEnter},
      {20000, Act::kSpace},
      {30000, Act::kEnter},
      {45000, Act::kEnter},
      {55000, Act::kSpace}},
     {"", "20,000", "10,000", "", "10,000"}},
};

// The model hands each entry's lap time over with the split list.
TEST(SplitLapTimesTest, EachLapShowsItsOwnDuration) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    RunRig rig(c.setup.format);
    Configure(rig.run, c.setup);
    Play(rig, c.steps);
    const auto& entries = rig.run.View().splits.Entries();
    // Without a countdown there is no preset to pass.
    const std::optional<int32_t> preset =
        rig.run.CountDownMode() ? std::optional(rig.run.CountDownPreset()) : std::nullopt;
    EXPECT_EQ(SplitLapTimes(entries, preset), c.lap_times) << ::testing::PrintToString(entries);
    EXPECT_EQ(rig.run.View().lap_times, c.lap_times);
  }
}

}  // namespace
}  // namespace kronvik::testing_protocol
