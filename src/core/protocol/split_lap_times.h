#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kronvik {

// The lap times of the split list entries of the run under way: for each lap and the STOP its
// own duration, the time that ran since the previous lap, as a trimmed clock text ("7,333");
// empty for the other entries. countdown_preset is the preset a countdown run counts down from,
// none in count-up mode.
std::vector<std::string> SplitLapTimes(const std::vector<std::string>& entries,
                                       std::optional<int32_t> countdown_preset);

}  // namespace kronvik
