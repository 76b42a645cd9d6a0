#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/message/user_message.h"
#include "core/settings/settings_store.h"
#include "core/stopwatch/best_time.h"
#include "core/stopwatch/countdown_preset.h"

namespace kronvik {

// The seventeen values the main window keeps in the settings key, in save order, with the
// window's defaults (a first run).
struct StopwatchSettings {
  int32_t left = 0;  // window position; the window's own placement on a first run
  int32_t top = 0;
  bool countdown = false;
  int32_t countdown_preset_ms = kDefaultCountdownPresetMs;
  std::string file_name;           // protocol file, full path
  int32_t color = 0;               // 0x00BBGGRR, 0 = no colour
  std::string background_picture;  // background picture, empty = default picture
  bool sound = true;
  int32_t runs_today = 0;
  std::string date;  // today's date in the user's short date format when saving
  int32_t best_time_ms = BestTime::kNone;
  int32_t zoom = 0;
  int32_t port = 0;  // 0 = no port
  int32_t trigger_algorithm = 0;
  int32_t laps = 0;  // 0 = unlimited
  bool translucent_when_inactive = true;
  bool best_time_shown = true;
};

// What a load found, value by value in load order. A value left empty was not read (or is not
// to be applied) and keeps the window's default. The main window applies them in this order.
struct LoadedStopwatchSettings {
  std::optional<int32_t> left;
  std::optional<int32_t> top;
  std::optional<bool> countdown;  // applied through the mode change, before best_time_ms
  std::optional<int32_t> countdown_preset_ms;
  std::optional<std::string> file_name;  // only a non-empty path replaces the default
  std::optional<int32_t> color;
  std::optional<std::string>
      background_picture;  // when read (even empty) the background is loaded with it
  std::optional<bool> sound;
  std::optional<int32_t> runs_today;         // already 0 when the stored date is not today
  std::optional<int32_t> best_time_ms;       // only a real best time (1 .. 2147483646)
  std::optional<int32_t> zoom;               // levels outside 0..3 read as 0
  std::optional<int32_t> port;               // ports outside 0..16 read as 0 (none)
  std::optional<int32_t> trigger_algorithm;  // algorithms outside 0..4 read as 0
  std::optional<int32_t> laps;
  std::optional<bool> translucent_when_inactive;
  std::optional<bool> best_time_shown;
  // Message naming the value of the required group that failed; none when none failed.
  std::optional<UserMessage> error;
};

// Reads the key if it exists. `today` is today's date in the user's short date format;
// a stored "Date" other than it resets the run counter of the day.
LoadedStopwatchSettings LoadStopwatchSettings(SettingsStore& store, std::string_view today);

// Writes all values in save order, creating the key. Returns the message of the first write
// that failed (saving stops there); none when saved or when the key could not be opened.
std::optional<UserMessage> SaveStopwatchSettings(SettingsStore& store,
                                                 const StopwatchSettings& settings);

}  // namespace kronvik
