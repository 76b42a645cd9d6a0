/*
 * Moves the main window's settings between a store and plain structs. Loading reads two groups in
 * a fixed order, each with its own reader: a failure in the first group is reported and skips the
 * second, while a failure in the second goes unreported. Values are checked on the way in, so some
 * stored values arrive as 0 or empty. Saving writes both groups with a single writer, which stops
 * at the first failure.
 */
#include "core/settings/stopwatch_settings.h"

#include "core/settings/settings_reader.h"
#include "core/settings/settings_writer.h"
#include "core/trigger/dsr_trigger.h"
#include "core/trigger/hardware_menu_model.h"

namespace kronvik {
namespace {

constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kCountDown = "CountDown";
constexpr std::string_view kCountDownT = "CountDownT";
constexpr std::string_view kFileName = "FileName";
constexpr std::string_view kColor = "Color";
constexpr std::string_view kFon = "Fon";
constexpr std::string_view kSound = "Sound";
constexpr std::string_view kDayCounter = "DayCounter";
constexpr std::string_view kDate = "Date";
constexpr std::string_view kLeader = "Leader";
constexpr std::string_view kZoom = "Zoom";
constexpr std::string_view kPort = "Port";
constexpr std::string_view kAlg = "Alg";
constexpr std::string_view kLaps = "Laps";
constexpr std::string_view kTranspW = "TranspW";
constexpr std::string_view kLeaderOn = "LeaderOn";

// Highest values the program offers; a hand-edited value beyond them reads as 0.
constexpr int32_t kMaxZoom = 3;
constexpr int32_t kMaxPort = HardwareMenuModel::kHighestPort;
// Taken from the enumerator kWithLap, so an algorithm added after it reads as 0 until this limit
// is moved.
constexpr int32_t kMaxTriggerAlgorithm = static_cast<int32_t>(TriggerAlgorithm::kWithLap);

// An empty value stays empty, so a failed read is not mistaken for a stored 0. With a maximum of
// 3, a stored 3 is kept while 4 and -1 become 0.
std::optional<int32_t> ZeroOutside(std::optional<int32_t> value, int32_t max) {
  if (value && (*value < 0 || *value > max)) return 0;
  return value;
}

// One failed read leaves all later values empty but keeps the earlier ones: if "Sound" is missing,
// the position and colour are still loaded, while the zoom and port are not.
void ReadRequired(SettingsReader& read, std::string_view today, LoadedStopwatchSettings& loaded) {
  loaded.left = read.Integer(kLeft);
  loaded.top = read.Integer(kTop);
  loaded.countdown = read.Flag(kCountDown);
  loaded.countdown_preset_ms = read.Integer(kCountDownT);
  if (auto file_name = read.Text(kFileName); file_name && !file_name->empty()) {
    loaded.file_name = std::move(file_name);
  }
  loaded.color = read.Integer(kColor);
  loaded.background_picture = read.Text(kFon);
  loaded.sound = read.Flag(kSound);
  // The stored count is taken first because the date that may reset it to 0 is read after it.
  loaded.runs_today = read.Integer(kDayCounter);
  // A missing date reads as empty and so also starts a new day.
  if (const auto date = read.Text(kDate); date && *date != today) loaded.runs_today = 0;
  // A save without a best time stores BestTime::kNone, so that value is expected here and leaves
  // the field empty, as 0 and negative numbers do.
  if (const auto best_time_ms = read.Integer(kLeader);
      best_time_ms && *best_time_ms > 0 && *best_time_ms < BestTime::kNone) {
    loaded.best_time_ms = best_time_ms;
  }
  loaded.zoom = ZeroOutside(read.Integer(kZoom), kMaxZoom);
  loaded.port = ZeroOutside(read.Integer(kPort), kMaxPort);
  loaded.trigger_algorithm = ZeroOutside(read.Integer(kAlg), kMaxTriggerAlgorithm);
}

// Values added in later versions: a key written before them lacks them, silently.
void ReadOptional(SettingsReader& read, LoadedStopwatchSettings& loaded) {
  // The order matters here too: without "Laps" the two flags below are not read and stay empty.
  loaded.laps = read.Integer(kLaps);
  loaded.translucent_when_inactive = read.Flag(kTranspW);
  loaded.best_time_shown = read.Flag(kLeaderOn);
}

}  // namespace

LoadedStopwatchSettings LoadStopwatchSettings(SettingsStore& store, std::string_view today) {
  LoadedStopwatchSettings loaded;
  if (!store.Open(false)) return loaded;
  SettingsReader required(store);
  ReadRequired(required, today, loaded);
  if (required.Failed()) {
    loaded.error = required.Error();
  } else {
    // A fresh reader keeps the failures of this group apart; its error is dropped, so an absent
    // value here gives no message.
    SettingsReader optional(store);
    ReadOptional(optional, loaded);
  }
  store.Close();
  return loaded;
}

std::optional<UserMessage> SaveStopwatchSettings(SettingsStore& store,
                                                 const StopwatchSettings& settings) {
  // A store that cannot be opened or made takes not even the first value.
  if (!store.Open(true)) return SetFailure(kLeft);
  // The values go out one by one and nothing is rolled back: after a failed write the earlier
  // values are already in the store and the later ones keep what the store held.
  SettingsWriter write(store);
  write.Integer(kLeft, settings.left);
  write.Integer(kTop, settings.top);
  write.Flag(kCountDown, settings.countdown);
  write.Integer(kCountDownT, settings.countdown_preset_ms);
  write.Text(kFileName, settings.file_name);
  write.Integer(kColor, settings.color);
  write.Text(kFon, settings.background_picture);
  write.Flag(kSound, settings.sound);
  write.Integer(kDayCounter, settings.runs_today);
  write.Text(kDate, settings.date);
  write.Integer(kLeader, settings.best_time_ms);
  write.Integer(kZoom, settings.zoom);
  write.Integer(kPort, settings.port);
  write.Integer(kAlg, settings.trigger_algorithm);
  write.Integer(kLaps, settings.laps);
  write.Flag(kTranspW, settings.translucent_when_inactive);
  write.Flag(kLeaderOn, settings.best_time_shown);
  store.Close();
  return write.Error();
}

}  // namespace kronvik
