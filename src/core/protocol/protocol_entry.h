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

// Reads "START n = time = day. date", "LAP n = t" (no space from lap 10 on), "PAUSE = t",
// "PAUSE= t" and "STOP: = t"; none for anything else.
std::optional<ProtocolEntry> ReadProtocolEntry(std::string_view line);

}  // namespace kronvik
