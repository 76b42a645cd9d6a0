/*
 * Turns a split list entry into its text line and back, with the same constants for both ways.
 * Reading peels pieces off the front of a view: the prefix picks the kind, StartEntry and LapEntry
 * take the number, and TimedEntry parses the clock text that is left. The first piece that does
 * not fit makes the whole line no entry.
 */
#include "core/protocol/protocol_entry.h"

#include <charconv>

#include "core/time/entry_time.h"

namespace kronvik {
namespace {

// The words of the protocol lines: other programs read them, so they never change.
constexpr std::string_view kStart = "START ";
constexpr std::string_view kLap = "LAP";
constexpr std::string_view kPause = "PAUSE = ";
// Only the blank before "=" tells the two pauses apart. Neither text is a prefix of the other, so
// the order in which they are tried does not matter.
constexpr std::string_view kStopPause = "PAUSE= ";
constexpr std::string_view kStop = "STOP: = ";
constexpr std::string_view kEquals = " = ";
// From lap 10 on the space after "LAP" goes, so that "=" stays in its column.
constexpr int kFirstLapWithoutSpace = 10;

// Takes a decimal number without sign off the front of text.
std::optional<int> TakeNumber(std::string_view& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for int fails here as well, and text is then left as it was.
  if (ec != std::errc() || value < 0) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

// Leaves text untouched when the prefix is missing, which lets ReadProtocolEntry try one prefix
// after another on the same view.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<ProtocolEntry> TimedEntry(EntryKind kind, int number, std::string_view text) {
  const std::optional<EntryTime> time = ReadEntryTime(text);
  if (!time) return std::nullopt;
  return ProtocolEntry{kind, number, std::string(text), {}, time->ms, time->precision};
}

std::optional<ProtocolEntry> StartEntry(std::string_view rest) {
  const std::optional<int> number = TakeNumber(rest);
  if (!number || !TakePrefix(rest, kEquals)) return std::nullopt;
  // The stamp is "time = day. date"; both parts are kept as written.
  const size_t split = rest.find(kEquals);
  ProtocolEntry entry{EntryKind::kStart, *number, std::string(rest.substr(0, split)), {}, 0, 0};
  // "10:15:00 = Mon. 1.2." gives the time "10:15:00" and the date "Mon. 1.2."; without a second "
  // = " the whole rest is the time and the date stays empty.
  if (split != std::string_view::npos) entry.date = rest.substr(split + kEquals.size());
  return entry;
}

std::optional<ProtocolEntry> LapEntry(std::string_view rest) {
  // The blank is optional whatever the number, so "LAP 12 = " is read as well as "LAP12 = ".
  if (rest.starts_with(' ')) rest.remove_prefix(1);
  if (rest.empty() || rest.front() < '0' || rest.front() > '9') return std::nullopt;
  const std::optional<int> number = TakeNumber(rest);
  if (!number || !TakePrefix(rest, kEquals)) return std::nullopt;
  return TimedEntry(EntryKind::kLap, *number, rest);
}

std::string_view Prefix(EntryKind kind) {
  switch (kind) {
    case EntryKind::kStart:
      return kStart;
    case EntryKind::kLap:
      return kLap;
    case EntryKind::kPause:
      return kPause;
    case EntryKind::kStopPause:
      return kStopPause;
    case EntryKind::kStop:
      return kStop;
  }
  return {};
}

}  // namespace

std::string WriteProtocolEntry(EntryKind kind, int number, std::string_view time) {
  std::string line(Prefix(kind));
  // Lap 9 gives "LAP 9 = " and lap 10 "LAP10 = ", both eight characters before the time.
  if (kind == EntryKind::kLap && number < kFirstLapWithoutSpace) line += ' ';
  if (kind == EntryKind::kStart || kind == EntryKind::kLap) {
    line += std::to_string(number);
    line += kEquals;
  }
  line += time;
  return line;
}

std::optional<ProtocolEntry> ReadProtocolEntry(std::string_view line) {
  std::string_view rest = line;
  if (TakePrefix(rest, kStart)) return StartEntry(rest);
  if (TakePrefix(rest, kLap)) return LapEntry(rest);
  if (TakePrefix(rest, kPause)) return TimedEntry(EntryKind::kPause, 0, rest);
  if (TakePrefix(rest, kStopPause)) return TimedEntry(EntryKind::kStopPause, 0, rest);
  if (TakePrefix(rest, kStop)) return TimedEntry(EntryKind::kStop, 0, rest);
  return std::nullopt;
}

}  // namespace kronvik
