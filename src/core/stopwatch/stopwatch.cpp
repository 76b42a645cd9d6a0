#include "core/stopwatch/stopwatch.h"

#include <algorithm>
#include <cmath>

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

RunControl::Batch::Batch(RunControl& run, bool changes) : m_run(run) {
  ++m_run.m_depth;
  if (changes) m_run.m_changed = true;
}

RunControl::Batch::~Batch() {
  if (--m_run.m_depth > 0 || !m_run.m_changed) return;
  m_run.m_changed = false;
  m_run.m_outputs.StateChanged();
}

// Entry points nest (the countdown expiry runs the command from inside a tick); the view
// hears about a change once, when the outermost one returns.
class RunControl::ChangeScope : public Batch {
 public:
  ChangeScope(RunControl& run, bool changes) : Batch(run, changes) {}
  explicit ChangeScope(RunControl& run) : Batch(run, true) {}
};

RunControl::RunControl(const ClockFormat& format, CounterClock& clock, RunOutputs& outputs,
                       RunProtocolSink& protocol)
    : m_format(format),
      m_clock(clock),
      m_outputs(outputs),
      m_protocol(protocol),
      m_best(format),
      m_display_text(FormatTime(0, format)) {}

void RunControl::mSSRClick() {
  ChangeScope scope(*this);
  switch (m_run_state_tag) {
    case kReady:
      Start();
      break;
    case kRunning:
      Stop();
      break;
    case kStopped:
      Reset();
      break;
    default:
      break;  // a tag written from outside: only the closing steps
  }
  // Lap is available exactly when this invocation started a run.
  SetLapEnabled(m_run_state_tag == kReady);
  ++m_run_state_tag;
}

void RunControl::Start() {
  const int64_t now = CommandCount();
  const bool held = m_countdown && m_pause_mark != 0;
  if (held) {
    m_start_count += now - m_pause_mark;  // the hold is not counted
  } else {
    m_start_count = now;
  }
  SetTimer(true);
  if (m_countdown && !held) m_warning = true;
  PlayWave("start");
  const std::string stamp = m_outputs.StartStamp();
  m_led_cursor = Cursor::kArrow;  // the mode is fixed outside READY
  SetStartStop("STOP", kRed);
  m_splits.Add("START " + std::to_string(m_run_counter + 1) + " = " + stamp);
  m_splits.SelectFirst();
  m_splits.Show();
  m_pause_glyph = PausePicture::kPause;
  m_pause_visible = true;
  m_pause_tag = 0;
  m_pause_hint = "Pause";
}

void RunControl::Stop() {
  SetTimer(false);
  const bool paused = m_pause_tag == 1;
  const int64_t pause_began = m_pause_mark;
  m_pause_mark = CommandCount();
  if (paused) {
    m_start_count += m_pause_mark - pause_began;  // the pause up to the stop is not counted
    m_splits.Add("PAUSE= " + PauseText(m_pause_mark - pause_began));
  } else {
    Tick(CommandCount(), false);
  }
  mLAPClick();  // the timer is off, so this writes the STOP entry
  PlayWave("stop");
  m_pause_visible = false;
  if (m_countdown) {
    // Held: the next START resumes from the stop moment kept in PauseMark.
    SetStartStop("START", kLime);
    m_run_state_tag = -1;
    m_splits.Show();
  } else {
    SetStartStop("RESET", kYellow);
    m_best.Update(m_elapsed, m_display_text);
    AppendRun();
  }
  m_lap_counter = 0;
}

void RunControl::Reset() {
  PlayWave("reset");
  m_led_cursor = Cursor::kHandPoint;
  if (m_countdown) {
    m_warning = false;
    m_pause_mark = 0;
  }
  m_lap_counter = 0;
  RefreshDisplay(0);
  m_splits.HideAndClear();
  SetStartStop("START", kLime);
  m_run_state_tag = -1;
}

void RunControl::mLAPClick() {
  ChangeScope scope(*this);
  const int lap = ++m_lap_counter;
  const int tag = m_run_state_tag;
  Tick(CommandCount(), false);
  // The countdown ran out in this very tick and its expiry has already closed the run.
  if (m_run_state_tag != tag) return;
  std::string prefix = "STOP: = ";
  if (m_timer_enabled) {
    PlayWave("lap");
    prefix = (lap < 10 ? "LAP " : "LAP") + std::to_string(lap) + " = ";
  }
  m_splits.AddSelected(TrimEntryTime(prefix + m_display_text, m_format));
}

void RunControl::bPauseClick() {
  if (m_run_state_tag != kRunning) return;
  ChangeScope scope(*this);
  m_pause_tag = m_pause_tag >= 1 ? 0 : m_pause_tag + 1;
  if (m_pause_tag == 0) {
    const int64_t paused = CommandCount() - m_pause_mark;
    m_start_count += paused;
    m_splits.AddSelected("PAUSE = " + PauseText(paused));
    SetTimer(true);
    m_pause_hint = "Pause";
    m_pause_glyph = PausePicture::kPause;
  } else {
    SetTimer(false);  // the display keeps the last tick
    m_pause_hint = "Continue";
    m_pause_mark = CommandCount();
    m_pause_glyph = PausePicture::kPlay;
  }
  SetLapEnabled(m_pause_tag == 0);
  m_outputs.FocusStartButton();
}

void RunControl::mResetClick() {
  ChangeScope scope(*this);
  SetTimer(false);
  m_run_state_tag = kStopped;
  InvokeSSR();
}

void RunControl::InvokeSSR() { mSSRClick(); }

void RunControl::InvokeLAP() {
  if (m_lap_enabled) mLAPClick();
}

// The stamp holds for the whole command, nested ticks and the countdown expiry included.
class RunControl::StampScope {
 public:
  StampScope(RunControl& run, int64_t count) : m_run(run) { m_run.m_stamp = count; }
  StampScope(const StampScope&) = delete;
  StampScope& operator=(const StampScope&) = delete;
  ~StampScope() { m_run.m_stamp.reset(); }

 private:
  RunControl& m_run;
};

void RunControl::InvokeSSRAt(int64_t count) {
  StampScope stamp(*this, count);
  InvokeSSR();
}

void RunControl::InvokeLAPAt(int64_t count) {
  StampScope stamp(*this, count);
  InvokeLAP();
}

int64_t RunControl::CommandCount() {
  const int64_t count =
      m_stamp ? std::max(*m_stamp, m_latest_command_count) : m_clock.ReadCounter();
  m_latest_command_count = count;
  return count;
}

void RunControl::Timer1Timer() {
  // A tick that arrives after the timer was switched off must not overwrite the final time.
  if (!m_timer_enabled) return;
  ChangeScope scope(*this, false);
  Tick(m_clock.ReadCounter(), true);
}

void RunControl::Tick(int64_t now, bool with_jitter) {
  const int64_t ms = CountsToMs(now - m_start_count, m_clock.CountSpeed());
  // The jitter only livens up the running display; recorded times stay exact.
  int64_t jitter = with_jitter ? m_outputs.DrawJitter() : 0;
  // Nor may it end a countdown early: the run expires when its exact time is up, so the
  // STOP entry of an expired countdown always reads zero.
  if (m_countdown && ms < m_preset) jitter = std::min<int64_t>(jitter, m_preset - 1 - ms);
  m_elapsed = ms + jitter;
  RefreshDisplay(static_cast<int32_t>(m_elapsed));
}

void RunControl::RefreshDisplay(int32_t value) {
  ChangeScope scope(*this, false);
  int64_t shown = value;
  if (m_countdown) {
    shown = int64_t{m_preset} - value;
    if (shown < 1) {
      if (m_timer_enabled) Expire();
      shown = 0;
    } else if (m_timer_enabled && m_warning && shown <= kWarningMs) {
      m_warning = false;
      if (m_sound_on) m_outputs.WarningBeep();
      m_outputs.RestoreApplication();
    }
  }
  m_display_text = FormatTime(static_cast<int32_t>(shown), m_format);
  m_outputs.ShowDisplayText(m_display_text);
}

void RunControl::Expire() {
  m_changed = true;
  SetTimer(false);  // first, so that the nested refreshes cannot expire again
  InvokeSSR();      // STOP; in countdown mode it leaves the state READY
  m_outputs.RestoreApplication();
  PlayWave("cdown");
  m_pause_mark = 0;  // not held: the run is over
  m_run_state_tag = kStopped;
  SetStartStop("RESET", kYellow);
  AppendRun();
}

void RunControl::Led_CountDownClick() {
  if (m_run_state_tag != kReady) return;
  SetCountDownMode(!m_countdown);
}

void RunControl::Led_CountDownChange(bool countdown) {
  ChangeScope scope(*this);
  m_countdown = countdown;
  if (m_best.Visible()) lbl_LeaderDblClick();  // best times of the two modes do not compare
  m_pause_mark = 0;
  m_led_hint = countdown ? "CountDown is ON" : "CountDown is OFF";
  RefreshDisplay(0);
  m_splits.HideAndClear();
}

void RunControl::SetCountDownMode(bool countdown) {
  if (countdown != m_countdown) Led_CountDownChange(countdown);
}

void RunControl::lbl_LeaderDblClick() {
  ChangeScope scope(*this);
  m_best.Clear();
}

void RunControl::BestShow1Click() { SetBestVisible(!m_best.Visible()); }

void RunControl::HideAndClearSplits() {
  ChangeScope scope(*this);
  m_splits.HideAndClear();
}

void RunControl::SetPauseVisible(bool visible) {
  ChangeScope scope(*this, visible != m_pause_visible);
  m_pause_visible = visible;
}

void RunControl::DisableLap() {
  ChangeScope scope(*this);
  SetLapEnabled(false);
}

void RunControl::SetCountDownPreset(int32_t ms) {
  ChangeScope scope(*this);
  m_preset = ms;
}

void RunControl::SetSoundOn(bool on) {
  ChangeScope scope(*this);
  m_sound_on = on;
}

void RunControl::SetRunCounter(int count) {
  ChangeScope scope(*this);
  m_run_counter = count;
}

void RunControl::RestoreBestTime(int32_t value) {
  ChangeScope scope(*this);
  m_best.Restore(value);
}

void RunControl::SetBestVisible(bool visible) {
  ChangeScope scope(*this);
  m_best.SetVisible(visible);
}

void RunControl::SetLapLimit(int limit) {
  ChangeScope scope(*this);
  m_lap_limit = limit;
}

void RunControl::SetTimer(bool enabled) {
  if (enabled == m_timer_enabled) return;
  m_timer_enabled = enabled;
  m_outputs.SetTimerEnabled(enabled);
}

void RunControl::SetStartStop(std::string_view caption, uint32_t color) {
  m_start_stop_caption = caption;
  m_start_stop_color = color;
}

void RunControl::PlayWave(std::string_view name) {
  if (m_sound_on) m_outputs.PlaySound(name);
}

void RunControl::AppendRun() {
  if (m_protocol.AppendRunToProtocol(m_splits.Entries())) ++m_run_counter;
}

std::string RunControl::PauseText(int64_t counts) const {
  const auto ms = static_cast<int32_t>(CountsToMs(counts, m_clock.CountSpeed()));
  return TrimEntryTime(FormatTime(ms, m_format), m_format);
}

}  // namespace kronvik
