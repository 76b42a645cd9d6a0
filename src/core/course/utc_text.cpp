/*
 * Turns nanosecond counts into text and back in two forms: UTC moments of one fixed 27-character
 * shape, and decimals of a unit the caller picks. Both parsers answer nullopt for text they
 * refuse. FormatUtc cuts what lies below a microsecond, so ParseUtc gives back the moment only to
 * that precision, while FormatDecimal rounds.
 */
#include "core/course/utc_text.h"

#include <time.h>

#include <cstdio>

#include "core/course/record_fields.h"

namespace kronvik {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1000000000;
constexpr int64_t kNanosecondsPerMicrosecond = 1000;

// Floor division, so moments before 1970 keep a positive fraction.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  // Integer division truncates towards zero, so a negative remainder means the quotient is one too
  // high: -1 by 1000000000 gives 0 with remainder -1, hence -1. This holds for positive divisors
  // only.
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace

std::string FormatUtc(int64_t utc_ns) {
  const time_t seconds = FloorDivide(utc_ns, kNanosecondsPerSecond);
  // The floored second leaves a remainder of 0 to 999999999 ns, so -1 ns becomes second -1 and
  // 999999 microseconds: 1969-12-31T23:59:59.999999Z.
  const int64_t microseconds =
      (utc_ns - int64_t{seconds} * kNanosecondsPerSecond) / kNanosecondsPerMicrosecond;
  tm fields{};
  ::gmtime_r(&seconds, &fields);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%06lldZ", fields.tm_year + 1900,
                fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
                static_cast<long long>(microseconds));
  return text;
}

std::optional<int64_t> ParseUtc(std::string_view text) {
  // Exactly the form FormatUtc writes.
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd.ddddddZ";
  // Has to come before the loop, which indexes the text by the shape's positions.
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  const auto field = [text](size_t at, size_t length) {
    int64_t value = 0;
    // The result can be ignored, as the shape check has already found digits at these places; six
    // digits at most also fit an int.
    ParseField(text.substr(at, length), value);
    return static_cast<int>(value);
  };
  tm fields{};
  fields.tm_year = field(0, 4) - 1900;
  fields.tm_mon = field(5, 2) - 1;
  fields.tm_mday = field(8, 2);
  fields.tm_hour = field(11, 2);
  fields.tm_min = field(14, 2);
  fields.tm_sec = field(17, 2);
  // Reads the fields as UTC; mktime would apply the local time zone.
  const time_t seconds = ::timegm(&fields);
  return int64_t{seconds} * kNanosecondsPerSecond + field(20, 6) * kNanosecondsPerMicrosecond;
}

std::string FormatDecimal(int64_t value_ns, int64_t unit_ns, int decimals) {
  int64_t step = unit_ns;
  // The unit needs a factor of ten for each decimal, or the step reaches 0 and the division below
  // fails: 1 ms (1000000 ns) allows six decimals.
  for (int i = 0; i < decimals; ++i) step /= 10;
  const bool negative = value_ns < 0;
  const int64_t magnitude = negative ? -value_ns : value_ns;
  // Adding half a step to the magnitude rounds both signs alike: with a step of 1000, 1500 and
  // -1500 both come to 2 steps.
  const int64_t steps = (magnitude + step / 2) / step;
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // A value that rounds to nothing loses its sign: -400 at a step of 1000 gives 0, not -0.
  std::string text = (negative && steps > 0 ? "-" : "") + std::to_string(steps / scale);
  if (decimals > 0) {
    const std::string fraction = std::to_string(steps % scale);
    // Restores the leading zeros to_string drops: 1005 steps at three decimals leave 5, written as
    // 005.
    text += '.' + std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  return text;
}

std::optional<int64_t> ParseDecimal(std::string_view text, int64_t unit_ns) {
  // The sign is kept apart because a whole part of 0 cannot carry it: -0.5 would come out
  // positive.
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  int64_t whole = 0;
  if (!ParseField(text.substr(0, point), whole) || whole < 0) return std::nullopt;
  int64_t value = whole * unit_ns;
  if (point != std::string_view::npos) {
    const std::string_view fraction = text.substr(point + 1);
    int64_t digits = 0;
    if (!ParseField(fraction, digits) || digits < 0) return std::nullopt;
    int64_t step = unit_ns;
    for (size_t i = 0; i < fraction.size(); ++i) step /= 10;
    // More decimals than the unit can resolve are refused, not cut: a seventh decimal of 1 ms
    // takes the step from 1 to 0.
    if (step == 0) return std::nullopt;
    value += digits * step;
  }
  return negative ? -value : value;
}

}  // namespace kronvik
