#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock/counter_clock.h"
#include "core/stopwatch/countdown_preset.h"
#include "core/stopwatch/finished_run_sink.h"
#include "core/stopwatch/run_state.h"
#include "core/stopwatch/stopwatch_view.h"
#include "core/stopwatch/stopwatch_view_state.h"
#include "core/time/clock_format.h"

namespace kronvik {

// The run control of the main window as a plain model: the START/STOP/RESET state machine
// and its tick, laps and the split list, the best time, pause and countdown. It holds what
// the window shows (View() and the display text) and tells the window through StopwatchView
// what to do and when to re-render.
class Stopwatch {
 public:
  Stopwatch(const ClockFormat& format, CounterClock& clock, StopwatchView& outputs,
            FinishedRunSink& protocol);
  Stopwatch(const Stopwatch&) = delete;
  Stopwatch& operator=(const Stopwatch&) = delete;

  // Holds back the view's re-render over a group of calls: it hears of their changes once,
  // when the outermost batch or entry point ends. Batches and entry points nest.
  class Batch {
   public:
    explicit Batch(Stopwatch& run) : Batch(run, false) {}
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

   protected:
    // changes: the calls inside change the state even when no nested scope says so.
    Batch(Stopwatch& run, bool changes);

   private:
    Stopwatch& m_run;
  };

  // The four commands. A lap is taken only while the run counts.
  void StartStopReset();
  void RecordLap();
  void TogglePause();
  void ForceReset();
  // The commands as the keys, buttons and the hardware give them: START/STOP/RESET always,
  // the lap only while the Lap button is enabled.
  void InvokeStartStopReset();
  void InvokeLap();
  // The same routes for an event stamped where it happened (a hardware edge, a key's or a mouse
  // press's time stamp): the command takes
  // `count` as the present clock count. A stamp older than the count of a command handled before
  // it counts as that command's moment, so no time comes out negative.
  void InvokeStartStopResetAt(int64_t count);
  void InvokeLapAt(int64_t count);
  void TogglePauseAt(int64_t count);
  // In READY only: starts a run that began at `count` even when that lies before the latest
  // command, as a course's start does that came while the athlete before was still running.
  void InvokeStartFrom(int64_t count);
  // The clock the commands read, for stamping events on other threads.
  CounterClock& Clock() const { return m_clock; }

  // A tick of the interface timer; ignored while the timer is off.
  void OnTick();
  // Shows a time value; in countdown mode the remaining time, with the warning and expiry.
  void RefreshDisplay(int32_t value);

  // Mode LED: the click toggles the mode in READY only; the change applies a mode.
  void ToggleMode();
  void ApplyMode(bool countdown);
  // Applies the mode only when it differs, like the LED's change event.
  void SetCountDownMode(bool countdown);

  void ClearBestTime();
  void ToggleBestTimeShown();

  RunState State() const { return m_state; }
  // For the hardware trigger: the state is written without touching caption or colour; the
  // command that follows acts on it.
  void SetState(RunState state) { m_state = state; }
  int SplitCount() const { return m_view.splits.Count(); }
  void HideAndClearSplits();
  void DisableLap();
  // The window's look shows or hides the pause button when the program is switched.
  void SetPauseVisible(bool visible);

  // Restored by the settings load (and set by the configuration panel and sound button).
  void SetCountDownPreset(int32_t ms);
  void SetSoundOn(bool on);
  void SetRunCounter(int count);
  // Runs the protocol file took only after they finished count for the day now.
  void CountWrittenRuns(int runs);
  void RestoreBestTime(int32_t value);
  void SetBestVisible(bool visible);
  void SetLapLimit(int limit);

  // What the window shows besides the display text.
  const StopwatchViewState& View() const { return m_view; }
  // The hardware's lap limit.
  int LapLimit() const { return m_lap_limit; }
  bool Paused() const { return m_paused; }
  bool CountDownMode() const { return m_view.countdown; }
  int32_t CountDownPreset() const { return m_preset; }
  bool WarningArmed() const { return m_warning; }
  // Run values.
  int64_t StartCount() const { return m_start_count; }
  int64_t PauseMark() const { return m_pause_mark; }
  int64_t Elapsed() const { return m_elapsed; }
  int LapCounter() const { return m_lap_counter; }
  int RunCounter() const { return m_run_counter; }
  bool SoundOn() const { return m_sound_on; }
  bool TimerEnabled() const { return m_timer_enabled; }
  const std::string& DisplayText() const { return m_display_text; }

 private:
  class ChangeScope;
  class StampScope;

  // The transitions of StartStopReset: READY to RUNNING; RUNNING to STOPPED, or back to READY
  // for a countdown, which a stop only holds; STOPPED to READY.
  void Start();
  void Stop();
  void Reset();
  // The countdown ran out: the run stops and is over.
  void Expire();
  // The STOP entry: the time at the stop.
  void AddStopEntry();
  // Brings Elapsed and the display up to `now`.
  void Tick(int64_t now, bool with_jitter);
  // The present count of a command: its stamp, or a read of the clock.
  int64_t CommandCount();
  void SetTimer(bool enabled);
  void SetLapEnabled(bool enabled) { m_view.lap_enabled = enabled; }
  void SetStartStop(StartStopCaption caption, uint32_t color);
  // Adds an entry to the split list, with its lap time; the closed list shows it when selected.
  void AddSplit(std::string entry, bool selected);
  void ClearSplits();
  void PlayWave(std::string_view name);
  void AppendRun();
  // The split list text of a pause of that many counts.
  std::string PauseText(int64_t counts) const;

  ClockFormat m_format;
  CounterClock& m_clock;
  StopwatchView& m_outputs;
  FinishedRunSink& m_protocol;

  RunState m_state = RunState::kReady;
  StopwatchViewState m_view;
  int m_lap_limit = 0;
  bool m_paused = false;
  int32_t m_preset = kDefaultCountdownPresetMs;
  bool m_warning = false;
  int64_t m_start_count = 0;
  int64_t m_pause_mark = 0;
  int64_t m_elapsed = 0;
  int m_lap_counter = 0;
  int m_run_counter = 0;
  // Finished runs the protocol file has not taken yet.
  int m_runs_kept = 0;
  bool m_sound_on = true;
  bool m_timer_enabled = false;
  std::string m_display_text;

  // The stamp of the command in progress, and the count the latest command went by.
  std::optional<int64_t> m_stamp;
  int64_t m_latest_command_count = 0;

  // Nesting depth of the entry points and whether the state changed within them.
  int m_depth = 0;
  bool m_changed = false;
};

}  // namespace kronvik
