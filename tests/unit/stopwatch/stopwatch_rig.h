#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/stopwatch/stopwatch.h"

namespace kronvik::testing_run {

// Counts per microsecond of the fake clock, like a 3 GHz timestamp counter.
constexpr double kCountSpeed = 3000.0;
constexpr int64_t kCountsPerMs = 3000000;
constexpr const char* kStamp = "10:15:00 = Mo. 03.06.2024";

class FakeClock : public CounterClock {
 public:
  int64_t ReadCounter() override { return now; }
  double CountSpeed() const override { return speed; }
  void SetMs(int64_t ms) { now = CountAt(ms); }

  // A counter that does not begin at zero, as a real one never does.
  static constexpr int64_t kStartCount = 987654321;
  // The count the clock reads ms milliseconds after its start.
  static constexpr int64_t CountAt(int64_t ms) { return kStartCount + ms * kCountsPerMs; }
  int64_t now = kStartCount;
  double speed = kCountSpeed;
};

// Records what the model asks of the window. Sounds, beeps, warnings on the screen and
// restores go into one log, in order, because their order is part of the behaviour.
class FakeOutputs : public StopwatchView {
 public:
  void SetTimerEnabled(bool enabled) override { timer = enabled; }
  void PlaySound(std::string_view name) override { Log(name); }
  void WarningBeep() override { Log("beep"); }
  void ShowWarning() override { Log("flash"); }
  void RestoreApplication() override { Log("restore"); }
  void FocusStartButton() override { ++focus_calls; }
  std::string StartStamp() override { return kStamp; }
  int DrawJitter() override { return jitter[jitter_drawn++ % jitter.size()]; }
  void ShowDisplayText(const std::string& text) override { shown.push_back(text); }
  void StateChanged() override { ++state_changes; }

  void Log(std::string_view event) {
    if (!log.empty()) log += ' ';
    log += event;
  }

  bool timer = false;
  std::string log;
  int focus_calls = 0;
  std::vector<int> jitter = {7};
  size_t jitter_drawn = 0;
  std::vector<std::string> shown;
  int state_changes = 0;
};

class FakeProtocol : public FinishedRunSink {
 public:
  bool AppendRunToProtocol(const std::vector<std::string>& entries) override {
    blocks.push_back(entries);
    return opens;
  }

  std::vector<std::vector<std::string>> blocks;
  bool opens = true;
};

// The settings a run starts from, as the settings file or the menu give them.
struct Setup {
  ClockFormat format = {};
  bool countdown = false;
  int32_t preset = kDefaultCountdownPresetMs;
  bool sound = true;
  int run_counter = 0;
  int32_t best = BestTime::kNone;
};

// A model wired to the fakes.
struct RunRig {
  explicit RunRig(ClockFormat format = {}) : run(format, clock, outputs, protocol) {}
  // Finished runs go to sink instead of the recording fake.
  RunRig(ClockFormat format, FinishedRunSink& sink) : run(format, clock, outputs, sink) {}

  FakeClock clock;
  FakeOutputs outputs;
  FakeProtocol protocol;
  Stopwatch run;
};

// The commands as the keys, the menu and the interface timer give them.
enum class Act { kEnter, kSpace, kPause, kForcedReset, kTick, kLed, kClearBest, kToggleBest };

struct Step {
  int64_t at_ms;  // clock time of the step
  Act act;
};

inline void Apply(Stopwatch& run, Act act) {
  switch (act) {
    case Act::kEnter:
      run.InvokeStartStopReset();
      break;
    case Act::kSpace:
      run.InvokeLap();
      break;
    case Act::kPause:
      run.TogglePause();
      break;
    case Act::kForcedReset:
      run.ForceReset();
      break;
    case Act::kTick:
      run.OnTick();
      break;
    case Act::kLed:
      run.ToggleMode();
      break;
    case Act::kClearBest:
      run.ClearBestTime();
      break;
    case Act::kToggleBest:
      run.ToggleBestTimeShown();
      break;
  }
}

// The setup's settings, except the format, which the rig is built with.
inline void Configure(Stopwatch& run, const Setup& setup) {
  run.SetSoundOn(setup.sound);
  run.SetRunCounter(setup.run_counter);
  run.SetCountDownPreset(setup.preset);
  run.SetCountDownMode(setup.countdown);
  run.RestoreBestTime(setup.best);
}

// Each step at its clock time.
inline void Play(RunRig& rig, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    rig.clock.SetMs(step.at_ms);
    Apply(rig.run, step.act);
  }
}

}  // namespace kronvik::testing_run
