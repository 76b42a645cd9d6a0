/*
 * Turns command-line arguments of the form slash, letter, number into display settings, starting
 * from the defaults. A later valid switch overrides an earlier one of the same letter.
 */
#include "core/settings/switches.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace kronvik {
namespace {

constexpr int kMaxPrecision = 3;
constexpr int kMaxRounding = 100;

// The whole rest of the argument as a decimal integer with an optional sign.
std::optional<int> ParseValue(std::string_view text) {
  // std::from_chars takes a minus sign but no plus sign, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must reach the end of the text: "12" is taken, "12x" and an empty text are not.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

Switches ParseSwitches(const std::vector<std::string>& arguments) {
  Switches result;
  for (const std::string& argument : arguments) {
    if (argument.size() < 2 || argument[0] != '/') continue;
    const std::optional<int> value = ParseValue(std::string_view(argument).substr(2));
    if (!value) continue;
    switch (argument[1]) {
      case 'A':
      case 'a':
        // Out of range, "/A5" leaves the precision as it was, whereas "/R150" below becomes 100.
        if (*value >= 0 && *value <= kMaxPrecision) result.precision = *value;
        break;
      case 'D':
      case 'd':
        result.digits = *value;
        break;
      case 'R':
      case 'r':
        result.rounding = std::clamp(*value, 0, kMaxRounding);
        break;
      default:
        break;
    }
  }
  return result;
}

}  // namespace kronvik
