#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kronvik {

enum class EntryKind { kStart, kLap, kPause, kStopPause, kStop };

// One split list entry, as the split list shows it and the protocol file keeps it.
struct ProtocolEntry {
  EntryKind kind = EntryKind::kLap;
  // START: the run number; LAP: the lap number; otherwise 0.
  int number = 0;
  // START: the start time as written; otherwise the clock text as written.
  std::string time;
  // START only: the day name and the date as written.
  std::string date;
  // The clock text in milliseconds and its fraction digits; 0 for START.
  int32_t ms = 0;
  int precision = 0;
};

// The entry's line: "START n = time = day. date", "LAP n = t" (no space from lap 10 on), "PAUSE =
// t" (a pause the run went on after), "PAUSE= t" (a pause the stop ended) and "STOP: = t". `time`
// is the start stamp "time = day. date" for START, else a trimmed clock text (TrimEntryTime).
std::string WriteProtocolEntry(EntryKind kind, int number, std::string_view time);

// Reads what WriteProtocolEntry writes; none for anything else.
std::optional<ProtocolEntry> ReadProtocolEntry(std::string_view line);

}  // namespace kronvik
