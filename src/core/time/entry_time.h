#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kronvik {

// A clock text as the split list writes it: the fields that were formatted, with their
// leading zeros trimmed ("5,123", "1.02,789", "0" ...), at any precision and digit count.
struct EntryTime {
  int32_t ms = 0;
  int precision = 0;  // fraction digits, 0..3
};

// Reads such a text; none when it is not one (a letter, a stray separator, a cut fraction).
std::optional<EntryTime> ReadEntryTime(std::string_view text);

// Milliseconds written the same way, with hours, minutes and seconds as far as they are needed.
std::string WriteEntryTime(int32_t ms, int precision);

}  // namespace kronvik
