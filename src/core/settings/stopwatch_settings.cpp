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
constexpr int32_t kMaxPort = HardwareMenu::kHighestPort;
constexpr int32_t kMaxAlg = static_cast<int32_t>(TriggerAlgorithm::kWithLap);

std::optional<int32_t> ZeroOutside(std::optional<int32_t> value, int32_t max) {
  if (value && (*value < 0 || *value > max)) return 0;
  return value;
}

void ReadRequired(SettingsReader& read, std::string_view today, LoadedMainSettings& loaded) {
  loaded.left = read.Integer(kLeft);
  loaded.top = read.Integer(kTop);
  loaded.count_down = read.Flag(kCountDown);
  loaded.count_down_t = read.Integer(kCountDownT);
  if (auto file_name = read.Text(kFileName); file_name && !file_name->empty()) {
    loaded.file_name = std::move(file_name);
  }
  loaded.color = read.Integer(kColor);
  loaded.fon = read.Text(kFon);
  loaded.sound = read.Flag(kSound);
  loaded.day_counter = read.Integer(kDayCounter);
  // A missing date reads as empty and so also starts a new day.
  if (const auto date = read.Text(kDate); date && *date != today) loaded.day_counter = 0;
  if (const auto leader = read.Integer(kLeader);
      leader && *leader > 0 && *leader < MainSettings::kNoLeader) {
    loaded.leader = leader;
  }
  loaded.zoom = ZeroOutside(read.Integer(kZoom), kMaxZoom);
  loaded.port = ZeroOutside(read.Integer(kPort), kMaxPort);
  loaded.alg = ZeroOutside(read.Integer(kAlg), kMaxAlg);
}

// Values added in later versions: a key written before them lacks them, silently.
void ReadOptional(SettingsReader& read, LoadedMainSettings& loaded) {
  loaded.laps = read.Integer(kLaps);
  loaded.transp_w = read.Flag(kTranspW);
  loaded.leader_on = read.Flag(kLeaderOn);
}

}  // namespace

LoadedMainSettings LoadMainSettings(SettingsStore& store, std::string_view today) {
  LoadedMainSettings loaded;
  if (!store.Open(false)) return loaded;
  SettingsReader required(store);
  ReadRequired(required, today, loaded);
  if (required.failed()) {
    loaded.error = required.error();
  } else {
    SettingsReader optional(store);
    ReadOptional(optional, loaded);
  }
  store.Close();
  return loaded;
}

std::string SaveMainSettings(SettingsStore& store, const MainSettings& settings) {
  if (!store.Open(true)) return {};
  SettingsWriter write(store);
  write.Integer(kLeft, settings.left);
  write.Integer(kTop, settings.top);
  write.Flag(kCountDown, settings.count_down);
  write.Integer(kCountDownT, settings.count_down_t);
  write.Text(kFileName, settings.file_name);
  write.Integer(kColor, settings.color);
  write.Text(kFon, settings.fon);
  write.Flag(kSound, settings.sound);
  write.Integer(kDayCounter, settings.day_counter);
  write.Text(kDate, settings.date);
  write.Integer(kLeader, settings.leader);
  write.Integer(kZoom, settings.zoom);
  write.Integer(kPort, settings.port);
  write.Integer(kAlg, settings.alg);
  write.Integer(kLaps, settings.laps);
  write.Flag(kTranspW, settings.transp_w);
  write.Flag(kLeaderOn, settings.leader_on);
  store.Close();
  return write.error();
}

}  // namespace kronvik
