#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/protocol/protocol_entry.h"

namespace kronvik {

// How a run's clock texts relate to the time that went by.
enum class RunMode {
  kCountUp,    // the time since the start, pauses left out
  kCountDown,  // the time that remained of the preset
  kUnknown,    // the entries do not tell
};

// Tells from a run's own entries how it was timed. Count-up times never fall and its STOP
// reads what ran; a countdown's times never rise, it is written only when it has run down,
// so its last STOP reads zero, and a held and resumed countdown has more than one START.
// Times that both rise and fall (an edited file, or a digit count too small to show
// minutes or hours, so the times wrap) and a block cut short before any of this shows give
// kUnknown.
RunMode DetectRunMode(const std::vector<ProtocolEntry>& entries);

// Each entry's own duration: for a lap or a STOP, the time that ran since the previous lap
// or STOP, or since the start; none for the other entries. A countdown's first lap needs
// the preset it counted down from; without it, and for kUnknown, there is none.
std::vector<std::optional<int32_t>> LapDurations(const std::vector<ProtocolEntry>& entries,
                                                 RunMode mode,
                                                 std::optional<int32_t> countdown_preset);

}  // namespace kronvik
