/*
 * Checks how the stopwatch's seventeen stored values are loaded and saved, using a fake store that
 * records the names read and written. Most load tests take the accepted values of SavedStore,
 * change one or more of them, load with kToday as the current date and compare the message and the
 * values handed over. Handed turns a load into sixteen flags, and FirstHanded builds the pattern
 * expected when a load stops part of the way. A bad value such as Left or Alg ends the load with a
 * message, while one at Laps or TranspW ends it silently.
 */
#include "core/settings/stopwatch_settings.h"

#include <gtest/gtest.h>

#include "support/fake_settings_store.h"

namespace kronvik {
namespace {

using Value = FakeSettingsStore::Value;

// A message as the terminal shows it; empty for none.
std::string Text(const std::optional<UserMessage>& message) {
  return message ? message->English() : std::string();
}

// Stored dates are compared with this as text, so its format matters as much as the day.
constexpr const char* kToday = "15.12.2026";

// Loading and saving share this order. Both stop at the first failure, so a name's place decides
// which other values survive when it fails.
const std::vector<std::string> kLoadOrder = {
    "Left", "Top",   "CountDown",  "CountDownT", "FileName", "Color",
    "Fon",  "Sound", "DayCounter", "Date",       "Leader",   "Zoom",
    "Port", "Alg",   "Laps",       "TranspW",    "LeaderOn"};

// A key as a previous program end leaves it, every value different from its default.
FakeSettingsStore SavedStore() {
  FakeSettingsStore store;
  // Each value is one that a load accepts: the file name is not empty, Leader is a usable best
  // time, and Zoom, Port and Alg are within their ranges. A test that spoils one value can
  // therefore count on the others being handed over.
  const std::pair<const char*, Value> values[] = {
      {"Left", 40},
      {"Top", -20},
      {"CountDown", 1},
      {"CountDownT", 90000},
      {"FileName", std::string("/data/runs.txt")},
      {"Color", 0x00ff8000},
      {"Fon", std::string("/pics/face.bmp")},
      {"Sound", 0},
      {"DayCounter", 7},
      {"Date", std::string(kToday)},
      {"Leader", 61005},
      {"Zoom", 1},
      {"Port", 3},
      {"Alg", 2},
      {"Laps", 4},
      {"TranspW", 0},
      {"LeaderOn", 0},
  };
  for (const auto& [name, value] : values) store.Set(name, value);
  return store;
}

// Which values a load handed over, in load order (without "Date", which sets no value).
std::vector<bool> Handed(const LoadedStopwatchSettings& s) {
  // The slots have to follow kLoadOrder, because FirstHanded describes a load that stopped early
  // as a run of true values followed by false ones. A new stored value needs its slot at the
  // matching place, and the 16 in FirstHanded has to grow with it.
  return {s.left.has_value(),
          s.top.has_value(),
          s.countdown.has_value(),
          s.countdown_preset_ms.has_value(),
          s.file_name.has_value(),
          s.color.has_value(),
          s.background_picture.has_value(),
          s.sound.has_value(),
          s.runs_today.has_value(),
          s.best_time_ms.has_value(),
          s.zoom.has_value(),
          s.port.has_value(),
          s.trigger_algorithm.has_value(),
          s.laps.has_value(),
          s.translucent_when_inactive.has_value(),
          s.best_time_shown.has_value()};
}

// FirstHanded(2) is two true slots and fourteen false ones, which is a load that failed at
// CountDown. The count must not exceed 16, as fill_n does not check the end.
std::vector<bool> FirstHanded(size_t count) {
  std::vector<bool> handed(16, false);
  std::fill_n(handed.begin(), count, true);
  return handed;
}

TEST(LoadStopwatchSettings, FirstRunReadsNothing) {
  FakeSettingsStore store;
  const LoadedStopwatchSettings loaded = LoadStopwatchSettings(store, kToday);
  EXPECT_EQ(Handed(loaded), FirstHanded(0));
  EXPECT_EQ(Text(loaded.error), "");
  // Without a saved key the load asks for no value at all, and it must not create the key as a
  // side effect.
  EXPECT_TRUE(store.reads().empty());
  EXPECT_FALSE(store.exists());
}

TEST(LoadStopwatchSettings, SavedKeyIsReadInOrder) {
  FakeSettingsStore store = SavedStore();
  const LoadedStopwatchSettings loaded = LoadStopwatchSettings(store, kToday);
  EXPECT_EQ(store.reads(), kLoadOrder);
  // The load closes the store again itself, here after success and in the next test after a
  // failure.
  EXPECT_FALSE(store.is_open());
  EXPECT_EQ(Text(loaded.error), "");
  EXPECT_EQ(loaded.left, 40);
  EXPECT_EQ(loaded.top, -20);
  EXPECT_EQ(loaded.countdown, true);
  EXPECT_EQ(loaded.countdown_preset_ms, 90000);
  EXPECT_EQ(loaded.file_name, "/data/runs.txt");
  EXPECT_EQ(loaded.color, 0x00ff8000);
  EXPECT_EQ(loaded.background_picture, "/pics/face.bmp");
  EXPECT_EQ(loaded.sound, false);
  EXPECT_EQ(loaded.runs_today, 7);
  EXPECT_EQ(loaded.best_time_ms, 61005);
  EXPECT_EQ(loaded.zoom, 1);
  EXPECT_EQ(loaded.port, 3);
  EXPECT_EQ(loaded.trigger_algorithm, 2);
  EXPECT_EQ(loaded.laps, 4);
  EXPECT_EQ(loaded.translucent_when_inactive, false);
  EXPECT_EQ(loaded.best_time_shown, false);
}

TEST(LoadStopwatchSettings, RequiredFailureStopsTheLoadWithItsMessage) {
  struct Row {
    const char* name;
    std::optional<Value> stored;  // nullopt: the value is missing
    const char* error;
    size_t handed;  // values handed over before the failure
  };
  // The last number counts the slots of Handed in front of the failed name. Leader is eleventh in
  // kLoadOrder, so ten names come before it, but Date has no slot, which leaves 9. A missing value
  // and one of the wrong kind give different messages.
  const Row rows[] = {
      {"Left", std::nullopt, "Failed to get data for 'Left'", 0},
      {"CountDown", Value(std::string("1")), "Invalid data type for 'CountDown'", 2},
      {"FileName", Value(5), "Invalid data type for 'FileName'", 4},
      {"Fon", Value(FakeSettingsStore::OtherKind{}), "Invalid data type for 'Fon'", 6},
      {"Leader", std::nullopt, "Failed to get data for 'Leader'", 9},
      {"Zoom", std::nullopt, "Failed to get data for 'Zoom'", 10},
      {"Alg", Value(std::string("2")), "Invalid data type for 'Alg'", 12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FakeSettingsStore store = SavedStore();
    if (row.stored) {
      store.Set(row.name, *row.stored);
    } else {
      // The value has to be taken out, since SavedStore has already put a good one there.
      store.Remove(row.name);
    }
    const LoadedStopwatchSettings loaded = LoadStopwatchSettings(store, kToday);
    EXPECT_EQ(Text(loaded.error), row.error);
    EXPECT_EQ(Handed(loaded), FirstHanded(row.handed));
    EXPECT_EQ(store.reads().back(), row.name);  // nothing is read after the failed value
    EXPECT_FALSE(store.is_open());
  }
}

// Laps and the names after it form a group that may be absent. The load stops at the first value
// it cannot use there, keeps what it has and gives no message.
TEST(LoadStopwatchSettings, OptionalGroupEndsSilentlyAtAMissingOrWrongValue) {
  FakeSettingsStore missing_laps = SavedStore();
  missing_laps.Remove("Laps");
  LoadedStopwatchSettings loaded = LoadStopwatchSettings(missing_laps, kToday);
  EXPECT_EQ(Text(loaded.error), "");
  // The thirteen slots up to Alg are filled. TranspW and LeaderOn are still stored, but they come
  // after the gap and are not read.
  EXPECT_EQ(Handed(loaded), FirstHanded(13));
  EXPECT_EQ(missing_laps.reads().back(), "Laps");

  FakeSettingsStore text_transparency = SavedStore();
  // A zero stored as text is of the wrong kind and is not converted. Laps was read before it, so
  // one more slot is filled than above.
  text_transparency.Set("TranspW", std::string("0"));
  loaded = LoadStopwatchSettings(text_transparency, kToday);
  EXPECT_EQ(Text(loaded.error), "");
  EXPECT_EQ(loaded.laps, 4);
  EXPECT_EQ(Handed(loaded), FirstHanded(14));
}

TEST(LoadStopwatchSettings, LeaderOnlyInsideTheBestTimeRange) {
  // Both limits are excluded: 1 and 2147483646 are usable, 0 and 2147483647 are not. The upper one
  // is what a save writes when there is no best time. The smallest number is written as a
  // difference because 2147483648 does not fit an int.
  const std::pair<int32_t, std::optional<int32_t>> rows[] = {
      {0, std::nullopt},
      {-1, std::nullopt},
      {-2147483647 - 1, std::nullopt},
      {2147483647, std::nullopt},
      {1, 1},
      {1234, 1234},
      {2147483646, 2147483646},
  };
  for (const auto& [stored, expected] : rows) {
    SCOPED_TRACE(stored);
    FakeSettingsStore store = SavedStore();
    store.Set("Leader", stored);
    const LoadedStopwatchSettings loaded = LoadStopwatchSettings(store, kToday);
    EXPECT_EQ(loaded.best_time_ms, expected);
    EXPECT_EQ(Text(loaded.error), "");
    EXPECT_EQ(loaded.zoom, 1);  // the load goes on after an unused best time
  }
}

// A date that does not match sets the counter to 0 rather than leaving it absent. A missing date
// does the same and gives no message, unlike a missing Leader right behind it.
TEST(LoadStopwatchSettings, DayCounterContinuesOnlyOnTheSameDate) {
  const std::pair<std::optional<std::string>, int32_t> rows[] = {
      {std::string(kToday), 7},     {std::string("14.12.2026"), 0},
      {std::string("12/15/26"), 0},  // the user changed the short date format
      {std::string(""), 0},         {std::nullopt, 0},
  };
  for (const auto& [date, counter] : rows) {
    SCOPED_TRACE(date.value_or("(missing)"));
    FakeSettingsStore store = SavedStore();
    // SavedStore holds today's date, so it is removed first; the row without a date then really
    // has none.
    store.Remove("Date");
    if (date) store.Set("Date", *date);
    const LoadedStopwatchSettings loaded = LoadStopwatchSettings(store, kToday);
    EXPECT_EQ(loaded.runs_today, counter);
    EXPECT_EQ(Text(loaded.error), "");
  }
}

TEST(LoadStopwatchSettings, EmptyTextsAndNonZeroFlags) {
  FakeSettingsStore store = SavedStore();
  store.Set("FileName", std::string());
  store.Set("Fon", std::string());
  // Neither 0 nor 1, so this shows that a flag is on for a number other than 0 and is not compared
  // with 1.
  store.Set("Sound", 7);
  const LoadedStopwatchSettings loaded = LoadStopwatchSettings(store, kToday);
  EXPECT_EQ(loaded.file_name, std::nullopt);  // the default path stays
  EXPECT_EQ(loaded.background_picture, "");   // the default picture is loaded
  EXPECT_EQ(loaded.sound, true);
}

// A hand-edited level outside what the program offers would size the window beyond the
// screen, or open a port the menu does not show as selected.
TEST(LoadStopwatchSettings, LevelsOutsideTheirRangeReadAsZero) {
  struct Row {
    const char* name;
    int32_t stored;
    int32_t expected;
    // Points to the member a row is about, so one loop can check three different fields.
    std::optional<int32_t> LoadedStopwatchSettings::*field;
  };
  // Zoom runs from 0 to 3, Port from 0 to 16 and Alg from 0 to 4. A value outside becomes 0 and is
  // not moved to the nearest limit: Zoom 4 gives 0, not 3. Port 257 would come back as 1 if it
  // were cut to eight bits.
  const Row rows[] = {
      {"Zoom", 3, 3, &LoadedStopwatchSettings::zoom},
      {"Zoom", -3, 0, &LoadedStopwatchSettings::zoom},
      {"Zoom", 4, 0, &LoadedStopwatchSettings::zoom},
      {"Zoom", 1000, 0, &LoadedStopwatchSettings::zoom},
      {"Zoom", 2147483647, 0, &LoadedStopwatchSettings::zoom},
      {"Port", 16, 16, &LoadedStopwatchSettings::port},
      {"Port", 17, 0, &LoadedStopwatchSettings::port},
      {"Port", 257, 0, &LoadedStopwatchSettings::port},
      {"Port", -1, 0, &LoadedStopwatchSettings::port},
      {"Alg", 4, 4, &LoadedStopwatchSettings::trigger_algorithm},
      {"Alg", 5, 0, &LoadedStopwatchSettings::trigger_algorithm},
      {"Alg", -1, 0, &LoadedStopwatchSettings::trigger_algorithm},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + "=" + std::to_string(row.stored));
    FakeSettingsStore store = SavedStore();
    store.Set(row.name, row.stored);
    const LoadedStopwatchSettings loaded = LoadStopwatchSettings(store, kToday);
    // An absent value fails here too, since an empty optional is not equal to 0.
    EXPECT_EQ(loaded.*row.field, row.expected);
    EXPECT_EQ(Text(loaded.error), "");
  }
}

// Port 16 and Alg 4 are the highest values a load accepts, and the date is kToday, so the settings
// survive being saved and loaded again.
StopwatchSettings ChangedSettings() {
  StopwatchSettings settings;
  settings.left = 100;
  settings.top = 200;
  settings.countdown = true;
  settings.countdown_preset_ms = 5000;
  settings.file_name = "/home/u/Protocol.txt";
  settings.color = 255;
  settings.background_picture = "";
  settings.sound = false;
  settings.runs_today = 3;
  settings.date = kToday;
  settings.best_time_ms = 1234;
  settings.zoom = 1;
  settings.port = 16;
  settings.trigger_algorithm = 4;
  settings.laps = 2;
  settings.translucent_when_inactive = false;
  settings.best_time_shown = true;
  return settings;
}

TEST(SaveStopwatchSettings, WritesAllSeventeenInOrderWithTheirKinds) {
  FakeSettingsStore store;
  EXPECT_EQ(Text(SaveStopwatchSettings(store, ChangedSettings())), "");
  EXPECT_EQ(store.writes(), kLoadOrder);
  EXPECT_FALSE(store.is_open());
  // Flags are stored as the integers 1 and 0, and an empty picture is stored as empty text rather
  // than left out. Comparing the whole map also catches a name that does not belong there.
  const std::map<std::string, Value, std::less<>> expected = {
      {"Left", 100},
      {"Top", 200},
      {"CountDown", 1},
      {"CountDownT", 5000},
      {"FileName", std::string("/home/u/Protocol.txt")},
      {"Color", 255},
      {"Fon", std::string()},
      {"Sound", 0},
      {"DayCounter", 3},
      {"Date", std::string(kToday)},
      {"Leader", 1234},
      {"Zoom", 1},
      {"Port", 16},
      {"Alg", 4},
      {"Laps", 2},
      {"TranspW", 0},
      {"LeaderOn", 1},
  };
  EXPECT_EQ(store.values(), expected);

  // What one end writes, the next start reads back unchanged.
  const LoadedStopwatchSettings loaded = LoadStopwatchSettings(store, kToday);
  EXPECT_EQ(Text(loaded.error), "");
  EXPECT_EQ(Handed(loaded), FirstHanded(16));
  EXPECT_EQ(loaded.countdown_preset_ms, 5000);
  // The counter returns as 3 because the date saved with it is the same text that is given to the
  // load.
  EXPECT_EQ(loaded.runs_today, 3);
  EXPECT_EQ(loaded.best_time_ms, 1234);
}

TEST(SaveStopwatchSettings, DefaultsWriteNoBestTime) {
  FakeSettingsStore store;
  EXPECT_EQ(Text(SaveStopwatchSettings(store, StopwatchSettings{})), "");
  // This number stands for no best time. A load does not hand it over, so the absence survives a
  // save and a load.
  EXPECT_EQ(std::get<int32_t>(store.values().at("Leader")), 2147483647);
  EXPECT_EQ(std::get<int32_t>(store.values().at("TranspW")), 1);
}

TEST(SaveStopwatchSettings, FailedWriteStopsTheSaveWithItsMessage) {
  FakeSettingsStore store;
  store.FailWriteOf("Date");
  EXPECT_EQ(Text(SaveStopwatchSettings(store, ChangedSettings())), "Failed to set data for 'Date'");
  EXPECT_EQ(store.writes().back(), "Date");
  // writes() includes the failed attempt: Date is the tenth name, so there are ten entries, and
  // Leader behind it was not tried.
  EXPECT_EQ(store.writes().size(), 10u);
  EXPECT_TRUE(store.values().contains("DayCounter"));
  EXPECT_FALSE(store.values().contains("Leader"));
  // A failed save has to close the store as well.
  EXPECT_FALSE(store.is_open());
}

// Nothing written must not pass for saved: the day counter would be lost unseen.
TEST(SaveStopwatchSettings, KeyThatCannotBeCreatedIsReportedForItsFirstValue) {
  FakeSettingsStore store;
  store.set_creatable(false);
  EXPECT_EQ(Text(SaveStopwatchSettings(store, ChangedSettings())), "Failed to set data for 'Left'");
  // No write was even attempted, yet the message names Left, the first value in the order.
  EXPECT_TRUE(store.writes().empty());
}

}  // namespace
}  // namespace kronvik
