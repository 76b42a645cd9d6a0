#pragma once

#include <charconv>
#include <string_view>
#include <vector>

namespace kronvik {

// The fields of a message or a course record line, separated by ';'.
std::vector<std::string_view> SplitFields(std::string_view text);

// A whole field as a decimal number; false for anything else, an empty field too.
template <typename Number>
bool ParseField(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace kronvik
