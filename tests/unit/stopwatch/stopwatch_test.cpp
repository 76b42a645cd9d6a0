// Behaviour around the runs: display jitter, the window's view of the model, the hardware
// trigger's access and the settings load.

#include <gtest/gtest.h>

#include "stopwatch/stopwatch_rig.h"

namespace kronvik::testing_run {
namespace {

TEST(Stopwatch, JitterStaysOnTheDisplayTicksWhileRecordedTimesAreExact) {
  RunRig rig;
  rig.outputs.jitter = {0, 9};
  rig.run.InvokeStartStopReset();
  rig.clock.SetMs(1000);
  rig.run.OnTick();
  EXPECT_EQ(rig.run.DisplayText(), "00:00.01,000");
  rig.run.OnTick();  // same count, another draw
  EXPECT_EQ(rig.run.DisplayText(), "00:00.01,009");
  EXPECT_EQ(rig.run.Elapsed(), 1009);

  rig.run.InvokeLap();
  rig.run.InvokeStartStopReset();
  EXPECT_EQ(rig.run.Elapsed(), 1000);
  EXPECT_EQ(rig.run.View().splits.Entries(),
            (std::vector<std::string>{std::string("START 1 = ") + kStamp, "LAP 1 = 1,000",
                                      "STOP: = 1,000"}));
  EXPECT_EQ(rig.run.View().best.Value(), 1000);
  EXPECT_EQ(rig.outputs.jitter_drawn, 2u);
  // A tick still queued after STOP leaves the final time alone.
  rig.clock.SetMs(2000);
  rig.run.OnTick();
  EXPECT_EQ(rig.run.DisplayText(), "00:00.01,000");
}

TEST(Stopwatch, JitterNeverEndsACountdownBeforeItsExactTime) {
  RunRig rig;
  rig.outputs.jitter = {9};
  rig.run.SetCountDownPreset(5000);
  rig.run.SetCountDownMode(true);
  rig.run.InvokeStartStopReset();
  rig.clock.SetMs(4996);
  rig.run.OnTick();
  EXPECT_TRUE(rig.run.TimerEnabled());
  EXPECT_EQ(rig.run.DisplayText(), "00:00.00,001");
  EXPECT_TRUE(rig.protocol.blocks.empty());
  rig.clock.SetMs(5002);
  rig.run.OnTick();
  ASSERT_EQ(rig.protocol.blocks.size(), 1u);
  EXPECT_EQ(rig.protocol.blocks[0].back(), "STOP: = 0,000");
  EXPECT_EQ(rig.run.View().start_stop_caption, StartStopCaption::kReset);
}

TEST(Stopwatch, StartUpLookAndTheButtonsThroughARun) {
  RunRig rig;
  Stopwatch& run = rig.run;
  EXPECT_EQ(run.View().start_stop_caption, StartStopCaption::kStart);
  EXPECT_EQ(run.View().start_stop_color, StopwatchViewState::kLime);
  EXPECT_FALSE(run.View().lap_enabled);
  EXPECT_FALSE(run.View().pause_visible);
  EXPECT_FALSE(run.View().splits.Visible());
  EXPECT_EQ(run.View().splits.Selected(), -1);
  EXPECT_EQ(run.View().led_hint, LedHint::kNone);
  EXPECT_EQ(run.View().led_cursor, LedCursor::kHandPoint);
  EXPECT_EQ(run.DisplayText(), "00:00.00,000");
  EXPECT_EQ(run.View().best.Value(), BestTime::kNone);
  EXPECT_TRUE(run.View().best.Visible());
  EXPECT_EQ(run.CountDownPreset(), 60000);

  run.InvokeStartStopReset();
  EXPECT_EQ(run.View().led_cursor, LedCursor::kArrow);
  EXPECT_TRUE(run.View().pause_visible);
  EXPECT_EQ(run.View().splits.Selected(), 0);

  rig.clock.SetMs(1000);
  run.InvokeLap();
  EXPECT_EQ(run.View().splits.Selected(), 1);  // the newest lap shows

  run.TogglePause();
  EXPECT_EQ(run.Paused(), true);
  EXPECT_EQ(run.View().pause_hint, PauseHint::kContinue);
  EXPECT_EQ(run.View().pause_picture, PausePicture::kPlay);
  run.TogglePause();
  EXPECT_EQ(run.Paused(), false);
  EXPECT_EQ(run.View().pause_hint, PauseHint::kPause);
  EXPECT_EQ(run.View().pause_picture, PausePicture::kPause);
  EXPECT_EQ(run.View().splits.Selected(), 2);  // the pause entry
  EXPECT_EQ(rig.outputs.focus_calls, 2);

  run.InvokeStartStopReset();
  EXPECT_FALSE(run.View().pause_visible);
  EXPECT_EQ(run.LapCounter(), 0);
  run.InvokeStartStopReset();
  EXPECT_EQ(run.View().led_cursor, LedCursor::kHandPoint);
  EXPECT_EQ(run.View().splits.Selected(), -1);
}

TEST(Stopwatch, TheViewHearsOncePerCommandAndNotOnPlainTicks) {
  RunRig rig;
  rig.run.SetCountDownMode(true);
  rig.run.SetCountDownPreset(5000);
  rig.outputs.state_changes = 0;

  rig.run.InvokeStartStopReset();
  EXPECT_EQ(rig.outputs.state_changes, 1);
  rig.clock.SetMs(1000);
  rig.run.OnTick();  // warning tick: beep only
  rig.clock.SetMs(2000);
  rig.run.OnTick();
  EXPECT_EQ(rig.outputs.state_changes, 1);
  EXPECT_EQ(rig.outputs.shown.size(), 3u);

  rig.clock.SetMs(5000);
  rig.run.OnTick();  // expiry: STOP, lap and RESET look nested in one tick
  EXPECT_EQ(rig.outputs.state_changes, 2);
  EXPECT_EQ(rig.run.View().start_stop_caption, StartStopCaption::kReset);
  EXPECT_EQ(rig.run.PauseMark(), 0);  // not held
}

TEST(Stopwatch, HardwareTriggerAccess) {
  RunRig rig;
  Stopwatch& run = rig.run;
  run.InvokeStartStopReset();
  rig.clock.SetMs(1000);
  run.InvokeLap();
  EXPECT_EQ(run.SplitCount(), 2);

  // A starting edge during a run: the tag is forced, the look follows only the command.
  run.SetState(RunState::kReady);
  EXPECT_EQ(run.View().start_stop_caption, StartStopCaption::kStop);
  rig.clock.SetMs(3000);
  run.InvokeStartStopReset();
  EXPECT_EQ(run.State(), RunState::kRunning);
  EXPECT_EQ(run.StartCount(), rig.clock.now);  // restarted from zero
  EXPECT_EQ(run.SplitCount(), 3);

  // The lap limit reached: Lap is off until the next continue.
  run.DisableLap();
  run.InvokeLap();
  EXPECT_EQ(run.SplitCount(), 3);
  run.TogglePause();
  run.TogglePause();
  EXPECT_TRUE(run.View().lap_enabled);

  run.HideAndClearSplits();
  EXPECT_EQ(run.SplitCount(), 0);
  EXPECT_FALSE(run.View().splits.Visible());
}

// A run the protocol file does not take is kept: it keeps its number, and counts for the day
// once the file has it.
TEST(Stopwatch, RunCounterGrowsOnlyWhenTheProtocolTookTheRun) {
  RunRig rig;
  rig.run.SetRunCounter(4);
  rig.protocol.opens = false;
  for (int i = 0; i < 3; ++i) rig.run.InvokeStartStopReset();
  EXPECT_EQ(rig.run.RunCounter(), 4);
  rig.protocol.opens = true;
  rig.run.InvokeStartStopReset();
  EXPECT_EQ(rig.run.View().splits.Entries().front(), std::string("START 6 = ") + kStamp);
  rig.run.InvokeStartStopReset();
  EXPECT_EQ(rig.run.RunCounter(), 5);
  rig.run.CountWrittenRuns(1);  // the kept run went in later
  EXPECT_EQ(rig.run.RunCounter(), 6);
}

TEST(Stopwatch, PauseLengthRoundsToTheMicrosecondThenTruncates) {
  struct Row {
    double speed;
    int64_t counts;
    const char* entry;
  };
  const Row rows[] = {
      {2.5, 2499999, "PAUSE = 1,000"},  // 999 999.6 us rounds up to a full second
      {2.5, 2499998, "PAUSE = 0,999"},  // 999 999.2 us
      {1.0, 61005000, "PAUSE = 1.01,005"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    RunRig rig;
    rig.clock.speed = row.speed;
    rig.run.InvokeStartStopReset();
    rig.run.TogglePause();
    rig.clock.now += row.counts;
    rig.run.TogglePause();
    EXPECT_EQ(rig.run.View().splits.Entries().back(), row.entry);
  }
}

TEST(Stopwatch, BestTimeRestoreAndZeroText) {
  struct Row {
    int32_t stored;
    int32_t best;
    const char* caption;
  };
  const Row rows[] = {
      {1234, 1234, "1,234"},
      {3723456, 3723456, "1:02.03,456"},
      {0, BestTime::kNone, "0,000"},
      {-5, BestTime::kNone, "0,000"},
      {BestTime::kNone, BestTime::kNone, "0,000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    RunRig rig;
    rig.run.RestoreBestTime(row.stored);
    EXPECT_EQ(rig.run.View().best.Value(), row.best);
    EXPECT_EQ(rig.run.View().best.Caption(), row.caption);
  }

  RunRig p2({2, 9});
  p2.run.RestoreBestTime(1234);
  EXPECT_EQ(p2.run.View().best.Caption(), "1,23");
  p2.run.ClearBestTime();
  EXPECT_EQ(p2.run.View().best.Caption(), "0,00");
}

TEST(Stopwatch, SettingsLoadAppliesTheModeOnlyWhenItChanges) {
  RunRig rig;
  rig.run.RestoreBestTime(4000);
  rig.run.SetCountDownMode(false);
  EXPECT_EQ(rig.run.View().led_hint, LedHint::kNone);  // no change, no change event
  EXPECT_EQ(rig.run.View().best.Value(), 4000);

  rig.run.SetCountDownPreset(90000);
  rig.run.SetCountDownMode(true);
  EXPECT_EQ(rig.run.View().led_hint, LedHint::kCountDownOn);
  EXPECT_EQ(rig.run.DisplayText(), "00:01.30,000");
  EXPECT_EQ(rig.run.View().best.Value(), BestTime::kNone);  // a visible best time is cleared

  rig.run.SetBestVisible(false);
  rig.run.RestoreBestTime(4000);
  rig.run.ToggleMode();
  EXPECT_EQ(rig.run.View().led_hint, LedHint::kCountDownOff);
  EXPECT_EQ(rig.run.DisplayText(), "00:00.00,000");
  EXPECT_EQ(rig.run.View().best.Value(), 4000);  // a hidden one survives the mode change
}

}  // namespace
}  // namespace kronvik::testing_run
