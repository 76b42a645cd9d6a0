#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stopwatch/best_time.h"
#include "core/stopwatch/split_list.h"
#include "core/time/clock_format.h"

namespace kronvik {

// The start button's caption: the command that leaves the run's state.
enum class StartStopCaption { kStart, kStop, kReset };
// The pause button's picture and hint: what a press does.
enum class PausePicture { kPause, kPlay };
enum class PauseHint { kPause, kContinue };
// The mode LED's hint, none until a mode was applied, and its cursor: a hand while a click
// changes the mode.
enum class LedHint { kNone, kCountDownOn, kCountDownOff };
enum class LedCursor { kHandPoint, kArrow };

// What the stopwatch window shows besides the display digits, as values. The window turns the
// captions and hints into text in the user's language and renders the rest as it is.
struct StopwatchViewState {
  // Face colours of the start button, 0x00BBGGRR.
  static constexpr uint32_t kLime = 0x0000FF00;
  static constexpr uint32_t kRed = 0x000000FF;
  static constexpr uint32_t kYellow = 0x0000FFFF;

  explicit StopwatchViewState(const ClockFormat& format) : best(format) {}

  StartStopCaption start_stop_caption = StartStopCaption::kStart;
  uint32_t start_stop_color = kLime;
  // The Lap button and the lap key share it.
  bool lap_enabled = false;
  PausePicture pause_picture = PausePicture::kPause;
  PauseHint pause_hint = PauseHint::kPause;
  bool pause_visible = false;
  SplitList splits;
  // For each entry of the split list: a lap's or the STOP's own duration, the time that ran
  // since the lap before, as a trimmed clock text; empty for the other entries.
  std::vector<std::string> lap_times;
  BestTime best;
  // The mode LED is on in countdown mode.
  bool countdown = false;
  LedHint led_hint = LedHint::kNone;
  LedCursor led_cursor = LedCursor::kHandPoint;
};

}  // namespace kronvik
