#include "core/time/entry_time.h"

#include "core/time/clock_format.h"
#include "core/time/clock_text.h"

namespace kronvik {
namespace {

constexpr int kMaxPrecision = 3;
constexpr int kAllDigits = 9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The full form at a precision: "00:00.00" and, when there is a fraction, "," and its zeros.
std::string FullFormTemplate(int precision) {
  std::string form = "00:00.00";
  if (precision > 0) form += ',' + std::string(static_cast<size_t>(precision), '0');
  return form;
}

}  // namespace

std::optional<EntryTime> ReadEntryTime(std::string_view text) {
  const size_t comma = text.find(',');
  const int precision =
      comma == std::string_view::npos ? 0 : static_cast<int>(text.size() - comma - 1);
  if (comma != std::string_view::npos && (precision < 1 || precision > kMaxPrecision))
    return std::nullopt;
  // Trimmed texts lack the leading zeros of the full form; put them back, then every
  // position must hold what the full form has there.
  const std::string form = FullFormTemplate(precision);
  if (text.empty() || text.size() > form.size()) return std::nullopt;
  std::string full = form.substr(0, form.size() - text.size());
  full += text;
  for (size_t i = 0; i < form.size(); ++i) {
    if (IsDigit(form[i]) ? !IsDigit(full[i]) : full[i] != form[i]) return std::nullopt;
  }
  return EntryTime{ParseTime(full, ClockFormat{precision, kAllDigits}), precision};
}

std::string WriteEntryTime(int32_t ms, int precision) {
  const ClockFormat format{precision, kAllDigits};
  return TrimEntryTime(FormatTime(ms, format), format);
}

}  // namespace kronvik
