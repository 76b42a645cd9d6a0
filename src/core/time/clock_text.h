#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock_format.h"

namespace kronvik {

// Milliseconds to the clock text hh:mm.ss,fff shaped by precision and digit count.
std::string FormatTime(int32_t ms, const ClockFormat& format);

// Reads the fixed positions of a full-form clock text; unreadable fields count as 0.
int32_t ParseTime(std::string_view text, const ClockFormat& format);

// Drops up to seven leading characters that are not a digit 1..9.
std::string TrimTime(std::string_view text);

// Drops the leading zeros of the clock part after "= " (or of the whole text),
// keeping at least one seconds digit and the whole fraction.
std::string TrimEntryTime(std::string_view text, const ClockFormat& format);

// The text of a best time that is not set; none outside precision 0..3.
std::optional<std::string> ZeroText(int precision);

}  // namespace kronvik
