/*
 * Tells from the direction in which lap and STOP times move how a run was timed, and turns those
 * times into durations. The caller passes the mode to LapDurations, which does not detect it
 * itself.
 */
#include "core/protocol/lap_durations.h"

namespace kronvik {
namespace {

bool IsSplit(const ProtocolEntry& entry) {
  return entry.kind == EntryKind::kLap || entry.kind == EntryKind::kStop;
}

}  // namespace

RunMode DetectRunMode(const std::vector<ProtocolEntry>& entries) {
  bool rises = false;
  bool falls = false;
  int starts = 0;
  const ProtocolEntry* last_split = nullptr;
  for (const ProtocolEntry& entry : entries) {
    if (entry.kind == EntryKind::kStart) ++starts;
    if (!IsSplit(entry)) continue;
    if (last_split) {
      rises = rises || entry.ms > last_split->ms;
      falls = falls || entry.ms < last_split->ms;
    }
    last_split = &entry;
  }
  // With one START, splits of 1000 and 2500 ms mean count-up and 5000 and 3000 a countdown; rising
  // times after two STARTs stay unknown.
  const bool countdown_signs = falls || starts > 1;
  if (rises) return countdown_signs ? RunMode::kUnknown : RunMode::kCountUp;
  if (countdown_signs) return RunMode::kCountDown;
  // All splits equal: only the STOP that closed the run can tell.
  if (!last_split || last_split->kind != EntryKind::kStop) return RunMode::kUnknown;
  return last_split->ms == 0 ? RunMode::kCountDown : RunMode::kCountUp;
}

std::vector<std::optional<int32_t>> LapDurations(const std::vector<ProtocolEntry>& entries,
                                                 RunMode mode,
                                                 std::optional<int32_t> countdown_preset) {
  std::vector<std::optional<int32_t>> durations(entries.size());
  if (mode == RunMode::kUnknown) return durations;
  const bool countdown = mode == RunMode::kCountDown;
  // Without a preset this stays empty until the first split, which gets no duration but serves as
  // the base for the next. With a preset of 10000, splits at 7000 and 0 give 3000 and 7000.
  std::optional<int32_t> previous = countdown ? countdown_preset : 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!IsSplit(entries[i])) continue;
    const int32_t time = entries[i].ms;
    if (previous) {
      const int32_t ran = countdown ? *previous - time : time - *previous;
      // A preset changed during the run would give a negative time; better none than a wrong one.
      if (ran >= 0) durations[i] = ran;
    }
    previous = time;
  }
  return durations;
}

}  // namespace kronvik
