#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/settings_store.h"

namespace kronvik {

// The seventeen values the main window keeps in the settings key, in save order, with the
// window's defaults (a first run).
struct MainSettings {
  static constexpr int32_t kNoLeader = 2147483647;  // best time: none

  int32_t left = 0;  // window position; the window's own placement on a first run
  int32_t top = 0;
  bool count_down = false;
  int32_t count_down_t = 60000;
  std::string file_name;  // protocol file, full path
  int32_t color = 0;      // 0x00BBGGRR, 0 = no colour
  std::string fon;        // background picture, empty = default picture
  bool sound = true;
  int32_t day_counter = 0;
  std::string date;  // today's date in the user's short date format when saving
  int32_t leader = kNoLeader;
  int32_t zoom = 0;
  int32_t port = 0;  // 0 = no port
  int32_t alg = 0;
  int32_t laps = 0;  // 0 = unlimited
  bool transp_w = true;
  bool leader_on = true;
};

// What a load found, value by value in load order. A value left empty was not read (or is not
// to be applied) and keeps the window's default. The main window applies them in this order.
struct LoadedMainSettings {
  std::optional<int32_t> left;
  std::optional<int32_t> top;
  std::optional<bool> count_down;  // applied through the mode change, before leader
  std::optional<int32_t> count_down_t;
  std::optional<std::string> file_name;  // only a non-empty path replaces the default
  std::optional<int32_t> color;
  std::optional<std::string> fon;  // when read (even empty) the background is loaded with it
  std::optional<bool> sound;
  std::optional<int32_t> day_counter;  // already 0 when the stored date is not today
  std::optional<int32_t> leader;       // only a real best time (1 .. 2147483646)
  std::optional<int32_t> zoom;         // levels outside 0..3 read as 0
  std::optional<int32_t> port;         // ports outside 0..16 read as 0 (none)
  std::optional<int32_t> alg;          // algorithms outside 0..4 read as 0
  std::optional<int32_t> laps;
  std::optional<bool> transp_w;
  std::optional<bool> leader_on;
  // Message naming the value of the required group that failed; empty when none failed.
  std::string error;
};

// Reads the key if it exists. `today` is today's date in the user's short date format;
// a stored "Date" other than it resets the run counter of the day.
LoadedMainSettings LoadMainSettings(SettingsStore& store, std::string_view today);

// Writes all values in save order, creating the key. Returns the message of the first write
// that failed (saving stops there); empty when saved or when the key could not be opened.
std::string SaveMainSettings(SettingsStore& store, const MainSettings& settings);

}  // namespace kronvik
