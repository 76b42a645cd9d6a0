/*
 * Turns milliseconds into clock texts and back, and trims their leading zeros. FormatTime leaves
 * out high fields when the digit count is small, while ParseTime reads only the fixed positions of
 * the full form, so a shortened text has to be filled up again before parsing. Both trims drop
 * separators along with zeros.
 */
#include "core/time/clock_text.h"

#include <array>
#include <charconv>

namespace kronvik {
namespace {

// Characters of the comma-and-fraction tail per precision.
constexpr std::array<int, 4> kTailLength = {0, 2, 3, 4};
// Seven leaves the last seconds digit of a full form: "00:00.00,000" becomes "0,000".
constexpr int kMaxTrim = 7;

bool IsSignificantDigit(char c) { return c >= '1' && c <= '9'; }

// Appends value in decimal, padded on the left with zeros to width characters.
void AppendPadded(std::string& out, int64_t value, int width) {
  // Enough for any int64_t with its sign, so the conversion cannot fail.
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  // Only pads: a value wider than width is written whole.
  for (auto length = static_cast<int>(end - buffer); length < width; ++length) out.push_back('0');
  out.append(buffer, end);
}

// A field of fixed position: its integer value, or nothing when it does not convert or the
// text ends before the field does.
std::optional<int32_t> ReadField(std::string_view text, size_t position, size_t length) {
  if (length == 0 || text.size() < position + length) return std::nullopt;
  std::string_view field = text.substr(position, length);
  int32_t value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // Conversion stops at the first non-digit, so "1:" is refused rather than read as 1.
  if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatTime(int32_t ms, const ClockFormat& format) {
  const int p = format.precision;
  const int d = format.digits;
  // Widened so that the rounding below cannot overflow. Other precisions cut off: 59960 ms gives
  // "00:01.00,0" at precision 1 but "00:00.59,96" at 2, both with nine digits.
  int64_t value = ms;
  if (p == 1) value += 50;  // rounds to the nearest tenth and carries into every field

  std::string fraction;
  if (p == 1) AppendPadded(fraction, (value / 100) % 10, 1);
  if (p == 2) AppendPadded(fraction, (value / 10) % 100, 2);
  if (p == 3) AppendPadded(fraction, value % 1000, 3);

  std::string result;
  result.reserve(12);
  // Hours wrap, so 100 hours show as 00.
  const int64_t hours = (value / 3600000) % 100;
  const int64_t minutes = (value / 60000) % 60;
  const int64_t seconds = (value / 1000) % 60;
  // At precision 3, 8 or more digits give hh:mm.ss,fff, 7 give mm.ss,fff, 6 m.ss,fff, 5 ss,fff and
  // 4 s,fff.
  if (d > p + 4) {
    AppendPadded(result, hours, 2);
    result.push_back(':');
  }
  if (d > p + 2) {
    AppendPadded(result, minutes, d >= p + 4 ? 2 : 1);
    result.push_back('.');
  }
  AppendPadded(result, seconds, d >= p + 2 ? 2 : 1);
  if (p > 0) {
    result.push_back(',');
    result += fraction;
  }
  return result;
}

int32_t ParseTime(std::string_view text, const ClockFormat& format) {
  int32_t total = 0;
  total += ReadField(text, 0, 2).value_or(0) * 3600000;
  total += ReadField(text, 3, 2).value_or(0) * 60000;
  total += ReadField(text, 6, 2).value_or(0) * 1000;
  if (format.precision > 0 && format.precision <= 3) {
    int scale = 1;
    // Brings the fraction to milliseconds: at precision 1 a 4 counts as 400.
    for (int i = format.precision; i < 3; ++i) scale *= 10;
    total += ReadField(text, 9, format.precision).value_or(0) * scale;
  }
  return total;
}

std::string TrimTime(std::string_view text) {
  size_t cut = 0;
  while (cut < text.size() && cut < kMaxTrim && !IsSignificantDigit(text[cut])) ++cut;
  return std::string(text.substr(cut));
}

std::string TrimEntryTime(std::string_view text, const ClockFormat& format) {
  const size_t equals = text.find('=');
  // Steps over the equals sign and the space after it.
  const size_t start = equals == std::string_view::npos ? 0 : equals + 2;
  if (start >= text.size()) return std::string(text);
  const int p = format.precision;
  const int tail = p >= 0 && p <= 3 ? kTailLength[p] : 0;
  // Index of the last seconds digit, where trimming must stop: "0,123" stays whole here, while
  // TrimTime makes it "123". Signed, because a text shorter than its tail gives a negative limit
  // and is then not trimmed.
  const auto limit = static_cast<std::ptrdiff_t>(text.size()) - tail - 1;
  size_t stop = start;
  while (static_cast<std::ptrdiff_t>(stop) < limit && !IsSignificantDigit(text[stop])) ++stop;
  std::string result(text.substr(0, start));
  result += text.substr(stop);
  return result;
}

// Matches what FormatTime with nine digits and then TrimEntryTime give for 0 ms.
std::optional<std::string> ZeroText(int precision) {
  switch (precision) {
    case 0:
      return "0";
    case 1:
      return "0,0";
    case 2:
      return "0,00";
    case 3:
      return "0,000";
    default:
      return std::nullopt;
  }
}

}  // namespace kronvik
