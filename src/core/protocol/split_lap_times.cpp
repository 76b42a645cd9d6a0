/*
 * Picks out the entries that can be read, has LapDurations work on them as one sequence, and puts
 * each duration back at the index its entry came from, so the result is as long as the input.
 */
#include "core/protocol/split_lap_times.h"

#include <utility>

#include "core/protocol/lap_durations.h"
#include "core/protocol/protocol_entry.h"
#include "core/time/entry_time.h"

namespace kronvik {

std::vector<std::string> SplitLapTimes(const std::vector<std::string>& entries,
                                       std::optional<int32_t> countdown_preset) {
  std::vector<ProtocolEntry> read;
  std::vector<size_t> positions;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (std::optional<ProtocolEntry> entry = ReadProtocolEntry(entries[i])) {
      read.push_back(std::move(*entry));
      // With only entries 0 and 2 readable, positions is {0, 2} and durations[1] lands in
      // lap_times[2].
      positions.push_back(i);
    }
  }
  const RunMode mode = countdown_preset ? RunMode::kCountDown : RunMode::kCountUp;
  const std::vector<std::optional<int32_t>> durations = LapDurations(read, mode, countdown_preset);
  std::vector<std::string> lap_times(entries.size());
  for (size_t k = 0; k < read.size(); ++k) {
    if (durations[k]) lap_times[positions[k]] = WriteEntryTime(*durations[k], read[k].precision);
  }
  return lap_times;
}

}  // namespace kronvik
