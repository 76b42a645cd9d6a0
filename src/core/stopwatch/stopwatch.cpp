#include "core/stopwatch/stopwatch.h"

#include <algorithm>
#include <cmath>

#include "core/protocol/protocol_entry.h"
#include "core/protocol/split_lap_times.h"
#include "core/time/clock_text.h"

namespace kronvik {
namespace {

constexpr int64_t kWarningMs = 10000;

// Counter difference to milliseconds: the nearest whole microsecond (ties to even under the
// default rounding mode), then truncated to milliseconds.
int64_t CountsToMs(int64_t counts, double count_speed) {
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(counts) / count_speed)) / 1000;
}

}  // namespace

Stopwatch::Batch::Batch(Stopwatch& run, bool changes) : m_run(run) {
  ++m_run.m_depth;
  if (changes) m_run.m_changed = true;
}

Stopwatch::Batch::~Batch() {
  if (--m_run.m_depth > 0 || !m_run.m_changed) return;
  m_run.m_changed = false;
  m_run.m_outputs.StateChanged();
}

// Entry points nest (the countdown expiry runs the command from inside a tick); the view
// hears about a change once, when the outermost one returns.
class Stopwatch::ChangeScope : public Batch {
 public:
  ChangeScope(Stopwatch& run, bool changes) : Batch(run, changes) {}
  explicit ChangeScope(Stopwatch& run) : Batch(run, true) {}
};

Stopwatch::Stopwatch(const ClockFormat& format, CounterClock& clock, StopwatchView& outputs,
                     FinishedRunSink& protocol)
    : m_format(format),
      m_clock(clock),
      m_outputs(outputs),
      m_protocol(protocol),
      m_view(format),
      m_display_text(FormatTime(0, format)) {}

void Stopwatch::StartStopReset() {
  ChangeScope scope(*this);
  switch (m_state) {
    case RunState::kReady:
      Start();
      break;
    case RunState::kRunning:
      Stop();
      break;
    case RunState::kStopped:
      Reset();
      break;
  }
}

void Stopwatch::Start() {
  const int64_t now = CommandCount();
  const bool held = m_view.countdown && m_pause_mark != 0;
  if (held) {
    m_start_count += now - m_pause_mark;  // the hold is not counted
  } else {
    m_start_count = now;
  }
  SetTimer(true);
  if (m_view.countdown && !held) m_warning = true;
  PlayWave("start");
  const std::string stamp = m_outputs.StartStamp();
  m_view.led_cursor = LedCursor::kArrow;  // the mode is fixed outside READY
  SetStartStop(StartStopCaption::kStop, StopwatchViewState::kRed);
  // Runs the file has not taken yet keep their numbers: no two runs of a day share one.
  AddSplit(WriteProtocolEntry(EntryKind::kStart, m_run_counter + m_runs_kept + 1, stamp), false);
  m_view.splits.SelectFirst();
  m_view.splits.Show();
  m_view.pause_picture = PausePicture::kPause;
  m_view.pause_visible = true;
  m_paused = false;
  m_view.pause_hint = PauseHint::kPause;
  SetLapEnabled(true);
  m_state = RunState::kRunning;
}

void Stopwatch::Stop() {
  SetTimer(false);
  SetLapEnabled(false);
  const int64_t pause_began = m_pause_mark;
  m_pause_mark = CommandCount();
  if (m_paused) {
    m_start_count += m_pause_mark - pause_began;  // the pause up to the stop is not counted
    AddSplit(WriteProtocolEntry(EntryKind::kStopPause, 0, PauseText(m_pause_mark - pause_began)),
             false);
  }
  AddStopEntry();
  PlayWave("stop");
  m_view.pause_visible = false;
  if (m_view.countdown) {
    // Held: the next START resumes from the stop moment kept in PauseMark.
    SetStartStop(StartStopCaption::kStart, StopwatchViewState::kLime);
    m_state = RunState::kReady;
    m_view.splits.Show();
  } else {
    SetStartStop(StartStopCaption::kReset, StopwatchViewState::kYellow);
    m_state = RunState::kStopped;
    m_view.best.Update(m_elapsed, m_display_text);
    AppendRun();
  }
  m_lap_counter = 0;
}

void Stopwatch::AddStopEntry() {
  // A stop while paused shows the time the pause began: the pause is not counted.
  Tick(CommandCount(), false);
  AddSplit(WriteProtocolEntry(EntryKind::kStop, 0, TrimEntryTime(m_display_text, m_format)), true);
}

void Stopwatch::Reset() {
  PlayWave("reset");
  m_view.led_cursor = LedCursor::kHandPoint;
  if (m_view.countdown) {
    m_warning = false;
    m_pause_mark = 0;
  }
  m_lap_counter = 0;
  RefreshDisplay(0);
  ClearSplits();
  SetStartStop(StartStopCaption::kStart, StopwatchViewState::kLime);
  SetLapEnabled(false);
  m_state = RunState::kReady;
}

void Stopwatch::RecordLap() {
  if (!m_timer_enabled) return;  // nothing counts: no lap to take
  ChangeScope scope(*this);
  const int lap = ++m_lap_counter;
  Tick(CommandCount(), false);
  // The countdown ran out in this very tick and its expiry has already closed the run.
  if (!m_timer_enabled) return;
  PlayWave("lap");
  AddSplit(WriteProtocolEntry(EntryKind::kLap, lap, TrimEntryTime(m_display_text, m_format)), true);
}

void Stopwatch::TogglePause() {
  if (m_state != RunState::kRunning) return;
  ChangeScope scope(*this);
  m_paused = !m_paused;
  if (!m_paused) {
    const int64_t paused = CommandCount() - m_pause_mark;
    m_start_count += paused;
    AddSplit(WriteProtocolEntry(EntryKind::kPause, 0, PauseText(paused)), true);
    SetTimer(true);
    m_view.pause_hint = PauseHint::kPause;
    m_view.pause_picture = PausePicture::kPause;
  } else {
    SetTimer(false);  // the display keeps the last tick
    m_view.pause_hint = PauseHint::kContinue;
    m_pause_mark = CommandCount();
    m_view.pause_picture = PausePicture::kPlay;
  }
  SetLapEnabled(!m_paused);
  m_outputs.FocusStartButton();
}

void Stopwatch::ForceReset() {
  ChangeScope scope(*this);
  SetTimer(false);
  m_state = RunState::kStopped;
  InvokeStartStopReset();
}

void Stopwatch::InvokeStartStopReset() { StartStopReset(); }

void Stopwatch::InvokeLap() {
  if (m_view.lap_enabled) RecordLap();
}

// The stamp holds for the whole command, nested ticks and the countdown expiry included.
class Stopwatch::StampScope {
 public:
  StampScope(Stopwatch& run, int64_t count) : m_run(run) { m_run.m_stamp = count; }
  StampScope(const StampScope&) = delete;
  StampScope& operator=(const StampScope&) = delete;
  ~StampScope() { m_run.m_stamp.reset(); }

 private:
  Stopwatch& m_run;
};

void Stopwatch::InvokeStartStopResetAt(int64_t count) {
  StampScope stamp(*this, count);
  InvokeStartStopReset();
}

void Stopwatch::InvokeLapAt(int64_t count) {
  StampScope stamp(*this, count);
  InvokeLap();
}

void Stopwatch::InvokeStartFrom(int64_t count) {
  if (m_state != RunState::kReady) return;
  m_latest_command_count = count;
  InvokeStartStopResetAt(count);
}

void Stopwatch::TogglePauseAt(int64_t count) {
  StampScope stamp(*this, count);
  TogglePause();
}

int64_t Stopwatch::CommandCount() {
  const int64_t count =
      m_stamp ? std::max(*m_stamp, m_latest_command_count) : m_clock.ReadCounter();
  m_latest_command_count = count;
  return count;
}

void Stopwatch::OnTick() {
  // A tick that arrives after the timer was switched off must not overwrite the final time.
  if (!m_timer_enabled) return;
  ChangeScope scope(*this, false);
  Tick(m_clock.ReadCounter(), true);
}

void Stopwatch::Tick(int64_t now, bool with_jitter) {
  const int64_t ms = CountsToMs(now - m_start_count, m_clock.CountSpeed());
  // The jitter only livens up the running display; recorded times stay exact.
  int64_t jitter = with_jitter ? m_outputs.DrawJitter() : 0;
  // Nor may it end a countdown early: the run expires when its exact time is up, so the
  // STOP entry of an expired countdown always reads zero.
  if (m_view.countdown && ms < m_preset) jitter = std::min<int64_t>(jitter, m_preset - 1 - ms);
  m_elapsed = ms + jitter;
  RefreshDisplay(static_cast<int32_t>(m_elapsed));
}

void Stopwatch::RefreshDisplay(int32_t value) {
  ChangeScope scope(*this, false);
  int64_t shown = value;
  if (m_view.countdown) {
    shown = int64_t{m_preset} - value;
    if (shown < 1) {
      if (m_timer_enabled) Expire();
      shown = 0;
    } else if (m_timer_enabled && m_warning && shown <= kWarningMs) {
      m_warning = false;
      // Muted, the warning still reaches the user: on the screen.
      if (m_sound_on) {
        m_outputs.WarningBeep();
      } else {
        m_outputs.ShowWarning();
      }
      m_outputs.RestoreApplication();
    }
  }
  m_display_text = FormatTime(static_cast<int32_t>(shown), m_format);
  m_outputs.ShowDisplayText(m_display_text);
}

void Stopwatch::Expire() {
  m_changed = true;
  SetTimer(false);         // first, so that the nested refreshes cannot expire again
  InvokeStartStopReset();  // STOP; in countdown mode it leaves the state READY
  m_outputs.RestoreApplication();
  PlayWave("cdown");
  m_pause_mark = 0;  // not held: the run is over
  m_state = RunState::kStopped;
  SetStartStop(StartStopCaption::kReset, StopwatchViewState::kYellow);
  AppendRun();
}

void Stopwatch::ToggleMode() {
  if (m_state != RunState::kReady) return;
  SetCountDownMode(!m_view.countdown);
}

void Stopwatch::ApplyMode(bool countdown) {
  ChangeScope scope(*this);
  m_view.countdown = countdown;
  if (m_view.best.Visible()) ClearBestTime();  // best times of the two modes do not compare
  m_pause_mark = 0;
  m_view.led_hint = countdown ? LedHint::kCountDownOn : LedHint::kCountDownOff;
  RefreshDisplay(0);
  ClearSplits();
}

void Stopwatch::SetCountDownMode(bool countdown) {
  if (countdown != m_view.countdown) ApplyMode(countdown);
}

void Stopwatch::ClearBestTime() {
  ChangeScope scope(*this);
  m_view.best.Clear();
}

void Stopwatch::ToggleBestTimeShown() { SetBestVisible(!m_view.best.Visible()); }

void Stopwatch::HideAndClearSplits() {
  ChangeScope scope(*this);
  ClearSplits();
}

void Stopwatch::SetPauseVisible(bool visible) {
  ChangeScope scope(*this, visible != m_view.pause_visible);
  m_view.pause_visible = visible;
}

void Stopwatch::DisableLap() {
  ChangeScope scope(*this);
  SetLapEnabled(false);
}

void Stopwatch::SetCountDownPreset(int32_t ms) {
  ChangeScope scope(*this);
  m_preset = ms;
}

void Stopwatch::SetSoundOn(bool on) {
  ChangeScope scope(*this);
  m_sound_on = on;
}

void Stopwatch::SetRunCounter(int count) {
  ChangeScope scope(*this);
  m_run_counter = count;
}

void Stopwatch::CountWrittenRuns(int runs) {
  ChangeScope scope(*this);
  m_run_counter += runs;
  m_runs_kept -= runs;
}

void Stopwatch::RestoreBestTime(int32_t value) {
  ChangeScope scope(*this);
  m_view.best.Restore(value);
}

void Stopwatch::SetBestVisible(bool visible) {
  ChangeScope scope(*this);
  m_view.best.SetVisible(visible);
}

void Stopwatch::SetLapLimit(int limit) {
  ChangeScope scope(*this);
  m_lap_limit = limit;
}

void Stopwatch::SetTimer(bool enabled) {
  if (enabled == m_timer_enabled) return;
  m_timer_enabled = enabled;
  m_outputs.SetTimerEnabled(enabled);
}

void Stopwatch::SetStartStop(StartStopCaption caption, uint32_t color) {
  m_view.start_stop_caption = caption;
  m_view.start_stop_color = color;
}

void Stopwatch::AddSplit(std::string entry, bool selected) {
  if (selected) {
    m_view.splits.AddSelected(std::move(entry));
  } else {
    m_view.splits.Add(std::move(entry));
  }
  m_view.lap_times = SplitLapTimes(m_view.splits.Entries(),
                                   m_view.countdown ? std::optional(m_preset) : std::nullopt);
}

void Stopwatch::ClearSplits() {
  m_view.splits.HideAndClear();
  m_view.lap_times.clear();
}

void Stopwatch::PlayWave(std::string_view name) {
  if (m_sound_on) m_outputs.PlaySound(name);
}

void Stopwatch::AppendRun() {
  if (m_protocol.AppendRunToProtocol(m_view.splits.Entries())) {
    ++m_run_counter;
  } else {
    ++m_runs_kept;
  }
}

std::string Stopwatch::PauseText(int64_t counts) const {
  const auto ms = static_cast<int32_t>(CountsToMs(counts, m_clock.CountSpeed()));
  return TrimEntryTime(FormatTime(ms, m_format), m_format);
}

}  // namespace kronvik
