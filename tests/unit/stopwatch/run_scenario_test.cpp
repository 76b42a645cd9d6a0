// Whole runs driven through the commands against a fake clock, one row per lifecycle.

#include <gtest/gtest.h>

#include "stopwatch/stopwatch_rig.h"

namespace kronvik::testing_run {
namespace {

// One row of the table: a starting setup, timed commands and what the rig must hold after the last
// of them. The row spells out only the end, and ExpectConsistent covers the moments between the
// commands. The last three fields default to a stopwatch that wrote no block and has no best time.
// Those defaults are compared as well, so a row that leaves them out still states something.
struct Scenario {
  const char* name;
  // A row that turns the countdown on without a preset starts from 60,000 ms: stopping it after
  // 1000 ms leaves 59,000.
  Setup setup;
  // Times are absolute readings of the fake clock, not gaps between steps. Two steps may share a
  // time, and within a row the clock does not run backwards.
  std::vector<Step> steps;
  // Laps and STOP give the running time since START, without pauses. In the row with laps and a
  // pause, the clock is held from 8000 to 10000, so the lap at 14456 is 12,456 and the stop at
  // 64789 is 62789 ms, written 1.02,789. The texts are compared exactly: a resumed pause is "PAUSE
  // =", one ended by STOP is "PAUSE=", and the tenth lap is "LAP10" without a space.
  std::vector<std::string> entries;  // the split list at the end
  // A countdown stopped before zero is held and goes back to kReady, not to kStopped, and the next
  // Enter resumes it. Stopped at 20000 it has 40,000 left; resumed at 50000 and stopped at 60000
  // it has 30,000 left.
  RunState state;
  // After a stop this is the final time. In kReady it is zero for counting up, and the preset or
  // the held rest for a countdown.
  const char* display;
  // When a countdown warns, the beep is followed by a restore, and the expiry adds "stop restore
  // cdown". A preset of 15000 warns at 4993 with 10,007 left and does not warn again after being
  // held and resumed. Without sound the warning is a flash and the restores remain, but the other
  // words are missing.
  const char* log;  // sounds, beeps and restores in order
  // A block is written when a run is finished, by a count-up stop or by a countdown reaching zero.
  // Holding a countdown or forcing a reset during a run writes none.
  int blocks = 0;   // protocol blocks written
  // Count-up stops can improve this value, and only while it is shown. From 5000, a run of 3000
  // replaces it and a later one of 4000 does not. With the best time hidden, a run of 2000 leaves
  // 5000 in place. An expired countdown does not set it.
  int32_t best = BestTime::kNone;
  // No best time reads as zero here, although the value behind it is kNone.
  const char* best_caption = "0,000";
};

// The number is the run counter plus one. The counter moves when a block is written, so a
// countdown that is held and resumed lists START 1 twice. Both texts have to be defined above
// kScenarios, which copies them while the globals are initialised in order.
const std::string kStart1 = std::string("START 1 = ") + kStamp;
const std::string kStart2 = std::string("START 2 = ") + kStamp;

// Some rows prove a rule only through their numbers. When the mode is switched twice after a
// countdown was held at 59,000, the next run of 1000 ms ends at 59,000 again, not at 58,000, so
// the held rest was dropped. With a preset of 5000, a Space at 6000 finds the time already used
// up: the run ends with STOP at 0,000 and neither a lap nor a second STOP is listed.
const Scenario kScenarios[] = {
    {.name = "count-up Enter three times",
     .setup = {},
     .steps = {{0, Act::kEnter}, {1000, Act::kTick}, {2500, Act::kEnter}, {3000, Act::kEnter}},
     .entries = {},
     .state = RunState::kReady,
     .display = "00:00.00,000",
     .log = "start stop reset",
     .blocks = 1,
     .best = 2500,
     .best_caption = "2,500"},
    {.name = "laps and a pause",
     .setup = {.run_counter = 2},
     .steps = {{0, Act::kEnter},
               {3000, Act::kTick},
               {5123, Act::kSpace},
               {6000, Act::kTick},
               {8000, Act::kPause},
               {10000, Act::kPause},
               {14456, Act::kSpace},
               {30000, Act::kTick},
               {64789, Act::kEnter}},
     .entries = {std::string("START 3 = ") + kStamp, "LAP 1 = 5,123", "PAUSE = 2,000",
                 "LAP 2 = 12,456", "STOP: = 1.02,789"},
     .state = RunState::kStopped,
     .display = "00:01.02,789",
     .log = "start lap lap stop",
     .blocks = 1,
     .best = 62789,
     .best_caption = "1.02,789"},
    {.name = "STOP while paused",
     .setup = {},
     .steps = {{0, Act::kEnter}, {1000, Act::kTick}, {3000, Act::kPause}, {7000, Act::kEnter}},
     .entries = {kStart1, "PAUSE= 4,000", "STOP: = 3,000"},
     .state = RunState::kStopped,
     .display = "00:00.03,000",
     .log = "start stop",
     .blocks = 1,
     .best = 3000,
     .best_caption = "3,000"},
    {.name = "lap numbers 1-9 and 10+",
     .setup = {},
     .steps = {{0, Act::kEnter},
               {1000, Act::kSpace},
               {2000, Act::kSpace},
               {3000, Act::kSpace},
               {4000, Act::kSpace},
               {5000, Act::kSpace},
               {6000, Act::kSpace},
               {7000, Act::kSpace},
               {8000, Act::kSpace},
               {9000, Act::kSpace},
               {10000, Act::kSpace},
               {11000, Act::kEnter}},
     .entries = {kStart1, "LAP 1 = 1,000", "LAP 2 = 2,000", "LAP 3 = 3,000", "LAP 4 = 4,000",
                 "LAP 5 = 5,000", "LAP 6 = 6,000", "LAP 7 = 7,000", "LAP 8 = 8,000",
                 "LAP 9 = 9,000", "LAP10 = 10,000", "STOP: = 11,000"},
     .state = RunState::kStopped,
     .display = "00:00.11,000",
     .log = "start lap lap lap lap lap lap lap lap lap lap stop",
     .blocks = 1,
     .best = 11000,
     .best_caption = "11,000"},
    {.name = "Space before START and while paused does nothing",
     .setup = {},
     .steps = {{0, Act::kSpace},
               {1000, Act::kEnter},
               {2000, Act::kPause},
               {2500, Act::kSpace},
               {3000, Act::kPause},
               {4000, Act::kSpace}},
     .entries = {kStart1, "PAUSE = 1,000", "LAP 1 = 2,000"},
     .state = RunState::kRunning,
     .display = "00:00.02,000",
     .log = "start lap"},
    {.name = "Pause key in READY and STOPPED does nothing",
     .setup = {},
     .steps = {{0, Act::kPause}, {0, Act::kEnter}, {1000, Act::kEnter}, {2000, Act::kPause}},
     .entries = {kStart1, "STOP: = 1,000"},
     .state = RunState::kStopped,
     .display = "00:00.01,000",
     .log = "start stop",
     .blocks = 1,
     .best = 1000,
     .best_caption = "1,000"},
    {.name = "sound flag off plays nothing",
     .setup = {.sound = false},
     .steps = {{0, Act::kEnter}, {500, Act::kSpace}, {1000, Act::kEnter}, {2000, Act::kEnter}},
     .entries = {},
     .state = RunState::kReady,
     .display = "00:00.00,000",
     .log = "",
     .blocks = 1,
     .best = 1000,
     .best_caption = "1,000"},
    {.name = "best time: faster replaces, slower keeps",
     .setup = {.best = 5000},
     .steps = {{0, Act::kEnter},
               {3000, Act::kEnter},
               {4000, Act::kEnter},
               {5000, Act::kEnter},
               {9000, Act::kEnter}},
     .entries = {kStart2, "STOP: = 4,000"},
     .state = RunState::kStopped,
     .display = "00:00.04,000",
     .log = "start stop reset start stop",
     .blocks = 2,
     .best = 3000,
     .best_caption = "3,000"},
    {.name = "best time: equal keeps the earlier one",
     .setup = {.best = 3000},
     .steps = {{0, Act::kEnter}, {3000, Act::kEnter}},
     .entries = {kStart1, "STOP: = 3,000"},
     .state = RunState::kStopped,
     .display = "00:00.03,000",
     .log = "start stop",
     .blocks = 1,
     .best = 3000,
     .best_caption = "3,000"},
    {.name = "best time: an equal time keeps the earlier one at four digit positions too",
     .setup = {.format = {3, 4}, .best = 5},
     .steps = {{0, Act::kEnter}, {5, Act::kEnter}},
     .entries = {kStart1, "STOP: = 0,005"},
     .state = RunState::kStopped,
     .display = "0,005",
     .log = "start stop",
     .blocks = 1,
     .best = 5,
     .best_caption = "0,005"},
    {.name = "best time: hidden is not updated and shows unchanged again",
     .setup = {.best = 5000},
     .steps =
         {{0, Act::kToggleBest}, {0, Act::kEnter}, {2000, Act::kEnter}, {3000, Act::kToggleBest}},
     .entries = {kStart1, "STOP: = 2,000"},
     .state = RunState::kStopped,
     .display = "00:00.02,000",
     .log = "start stop",
     .blocks = 1,
     .best = 5000,
     .best_caption = "5,000"},
    {.name = "best time: cleared, then the next run sets it",
     .setup = {.best = 5000},
     .steps = {{0, Act::kClearBest}, {0, Act::kEnter}, {7000, Act::kEnter}},
     .entries = {kStart1, "STOP: = 7,000"},
     .state = RunState::kStopped,
     .display = "00:00.07,000",
     .log = "start stop",
     .blocks = 1,
     .best = 7000,
     .best_caption = "7,000"},
    {.name = "best time: cleared",
     .setup = {.best = 5000},
     .steps = {{0, Act::kClearBest}},
     .entries = {},
     .state = RunState::kReady,
     .display = "00:00.00,000",
     .log = ""},
    {.name = "countdown 5000 warns at the first tick and expires",
     .setup = {.countdown = true, .preset = 5000},
     .steps = {{0, Act::kEnter}, {5, Act::kTick}, {2000, Act::kTick}, {5000, Act::kTick}},
     .entries = {kStart1, "STOP: = 0,000"},
     .state = RunState::kStopped,
     .display = "00:00.00,000",
     .log = "start beep restore stop restore cdown",
     .blocks = 1},
    {.name = "countdown expiry, then the command resets to the preset",
     .setup = {.countdown = true, .preset = 5000},
     .steps = {{0, Act::kEnter}, {5000, Act::kTick}, {6000, Act::kEnter}},
     .entries = {},
     .state = RunState::kReady,
     .display = "00:00.05,000",
     .log = "start stop restore cdown reset",  // the expiring tick gives no warning
     .blocks = 1},
    {.name = "countdown warning without sound shows on the screen and restores",
     .setup = {.countdown = true, .preset = 5000, .sound = false},
     .steps = {{0, Act::kEnter}, {5, Act::kTick}, {5000, Act::kTick}},
     .entries = {kStart1, "STOP: = 0,000"},
     .state = RunState::kStopped,
     .display = "00:00.00,000",
     .log = "flash restore restore",
     .blocks = 1},
    {.name = "held countdown resumed",
     .setup = {.countdown = true},
     .steps = {{0, Act::kEnter},
               {10000, Act::kTick},
               {20000, Act::kEnter},
               {50000, Act::kEnter},
               {55000, Act::kTick},
               {60000, Act::kEnter}},
     .entries = {kStart1, "STOP: = 40,000", kStart1, "STOP: = 30,000"},
     .state = RunState::kReady,
     .display = "00:00.30,000",
     .log = "start stop start stop"},
    {.name = "held countdown warns once and expires",
     .setup = {.countdown = true, .preset = 15000},
     .steps = {{0, Act::kEnter},
               {4993, Act::kTick},  // 10,000 left with the jitter: warns
               {7000, Act::kEnter},
               {8000, Act::kEnter},
               {9000, Act::kTick},
               {17000, Act::kTick}},
     .entries = {kStart1, "STOP: = 8,000", kStart1, "STOP: = 0,000"},
     .state = RunState::kStopped,
     .display = "00:00.00,000",
     .log = "start beep restore stop start stop restore cdown",
     .blocks = 1},
    {.name = "lap at the moment the countdown runs out records no second STOP",
     .setup = {.countdown = true, .preset = 5000},
     .steps = {{0, Act::kEnter}, {1000, Act::kSpace}, {6000, Act::kSpace}},
     .entries = {kStart1, "LAP 1 = 4,000", "STOP: = 0,000"},
     .state = RunState::kStopped,
     .display = "00:00.00,000",
     .log = "start beep restore lap stop restore cdown",
     .blocks = 1},
    {.name = "LED ignored while running, in READY switches and clears the best time",
     .setup = {.best = 5000},
     .steps = {{0, Act::kEnter},
               {0, Act::kLed},
               {1000, Act::kEnter},
               {2000, Act::kEnter},
               {3000, Act::kLed}},
     .entries = {},
     .state = RunState::kReady,
     .display = "00:01.00,000",
     .log = "start stop reset",
     .blocks = 1},
    {.name = "mode change discards a held countdown",
     .setup = {.countdown = true},
     .steps = {{0, Act::kEnter},
               {1000, Act::kEnter},
               {2000, Act::kLed},
               {3000, Act::kLed},
               {4000, Act::kEnter},
               {5000, Act::kEnter}},
     .entries = {kStart1, "STOP: = 59,000"},
     .state = RunState::kReady,
     .display = "00:00.59,000",
     .log = "start stop start stop"},
    {.name = "forced reset in READY",
     .setup = {},
     .steps = {{0, Act::kForcedReset}},
     .entries = {},
     .state = RunState::kReady,
     .display = "00:00.00,000",
     .log = "reset"},
    {.name = "forced reset while running",
     .setup = {},
     .steps = {{0, Act::kEnter}, {1000, Act::kTick}, {2000, Act::kForcedReset}},
     .entries = {},
     .state = RunState::kReady,
     .display = "00:00.00,000",
     .log = "start reset"},
    {.name = "forced reset while paused, then a fresh run",
     .setup = {},
     .steps = {{0, Act::kEnter},
               {1000, Act::kPause},
               {2000, Act::kForcedReset},
               {3000, Act::kEnter},
               {4000, Act::kSpace}},
     .entries = {kStart1, "LAP 1 = 1,000"},
     .state = RunState::kRunning,
     .display = "00:00.01,000",
     .log = "start reset start lap"},
    {.name = "forced reset when stopped",
     .setup = {},
     .steps = {{0, Act::kEnter}, {1000, Act::kEnter}, {2000, Act::kForcedReset}},
     .entries = {},
     .state = RunState::kReady,
     .display = "00:00.00,000",
     .log = "start stop reset",
     .blocks = 1,
     .best = 1000,
     .best_caption = "1,000"},
    {.name = "forced reset of a running countdown",
     .setup = {.countdown = true},
     .steps = {{0, Act::kEnter}, {1000, Act::kTick}, {2000, Act::kForcedReset}},
     .entries = {},
     .state = RunState::kReady,
     .display = "00:01.00,000",
     .log = "start reset"},
    {.name = "forced reset discards a held countdown",
     .setup = {.countdown = true},
     .steps = {{0, Act::kEnter},
               {1000, Act::kEnter},
               {2000, Act::kForcedReset},
               {3000, Act::kEnter},
               {4000, Act::kEnter}},
     .entries = {kStart1, "STOP: = 59,000"},
     .state = RunState::kReady,
     .display = "00:00.59,000",
     .log = "start stop reset start stop"},
};

// What must hold between any two commands.
void ExpectConsistent(const RunRig& rig) {
  const Stopwatch& run = rig.run;
  struct Look {
    StartStopCaption caption;
    uint32_t color;
  };
  // Indexed by the numeric value of RunState, so the rows have to follow the order of its
  // enumerators, and a state with a value of 3 or more would need a row of its own.
  const Look looks[] = {{StartStopCaption::kStart, StopwatchViewState::kLime},
                        {StartStopCaption::kStop, StopwatchViewState::kRed},
                        {StartStopCaption::kReset, StopwatchViewState::kYellow}};
  const Look& look = looks[static_cast<int>(run.State())];
  EXPECT_EQ(run.View().start_stop_caption, look.caption);
  EXPECT_EQ(run.View().start_stop_color, look.color);
  EXPECT_EQ(run.View().lap_enabled, run.TimerEnabled());  // a run in progress and not paused
  // The timer switched through the outputs has to agree with the stopwatch's own flag after each
  // command, or ticks would come during a pause or be missing in a run.
  EXPECT_EQ(rig.outputs.timer, run.TimerEnabled());
  // The split list is on view exactly while it has entries, so a reset that empties it also has to
  // hide it.
  EXPECT_EQ(run.View().splits.Visible(), !run.View().splits.Entries().empty());
  // A command that changes the display text must also have sent it out. back() needs at least one
  // shown text, even after a first step that does nothing, such as a Pause key in kReady; the
  // table test refreshes the display before its steps.
  EXPECT_EQ(rig.outputs.shown.back(), run.DisplayText());
}

TEST(RunScenario, Table) {
  for (const Scenario& s : kScenarios) {
    SCOPED_TRACE(s.name);
    // A fresh rig for each row keeps counters, blocks and logs from leaking into the next one. The
    // format is passed at construction, the other settings through Configure.
    RunRig rig(s.setup.format);
    Stopwatch& run = rig.run;
    Configure(run, s.setup);
    run.RefreshDisplay(0);

    for (const Step& step : s.steps) {
      SCOPED_TRACE(testing::Message() << "step at " << step.at_ms << " ms");
      // The clock moves first, because Apply is given no time and the command has to find its own
      // moment on the clock.
      rig.clock.SetMs(step.at_ms);
      Apply(run, step.act);
      ExpectConsistent(rig);
    }

    EXPECT_EQ(run.View().splits.Entries(), s.entries);
    EXPECT_EQ(run.State(), s.state);
    EXPECT_EQ(run.DisplayText(), s.display);
    EXPECT_EQ(rig.outputs.log, s.log);
    // Ends the whole test on a wrong count, later rows included, since back() below relies on the
    // number of blocks.
    ASSERT_EQ(rig.protocol.blocks.size(), static_cast<size_t>(s.blocks));
    // The list can be compared with the block only while the run is still stopped. A reset empties
    // the list, but the written block stays. With two runs in a row of the table, the second block
    // is the one compared.
    if (s.blocks > 0 && s.state == RunState::kStopped) {
      EXPECT_EQ(rig.protocol.blocks.back(), s.entries);
    }
    // The counter rises by one per block: the row that starts at 2 and writes one block ends at 3.
    EXPECT_EQ(run.RunCounter(), s.setup.run_counter + s.blocks);
    EXPECT_EQ(run.View().best.Value(), s.best);
    EXPECT_EQ(run.View().best.Caption(), s.best_caption);
  }
}

}  // namespace
}  // namespace kronvik::testing_run
