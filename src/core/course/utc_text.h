#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kronvik {

// A UTC moment to the microsecond, ISO 8601: "2026-12-15T10:00:00.123456Z".
std::string FormatUtc(int64_t utc_ns);
std::optional<int64_t> ParseUtc(std::string_view text);

// Nanoseconds as a decimal of a unit with a fixed count of decimals, rounded half away from
// zero: (62530865000, 1 s, 6) gives "62.530865", (104000, 1 ms, 3) gives "0.104".
std::string FormatDecimal(int64_t value_ns, int64_t unit_ns, int decimals);
std::optional<int64_t> ParseDecimal(std::string_view text, int64_t unit_ns);

}  // namespace kronvik
