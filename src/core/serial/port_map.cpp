/*
 * Turns lines of text into a map from port number to device path and answers look-ups from it,
 * with a numbered default where the map has no entry. Parse and DevicePath both read names through
 * PortNumber, so "com3" and "COM03" mean the same port.
 */
#include "core/serial/port_map.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace kronvik {
namespace {

constexpr int kHighestPort = 255;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The n of "COM<n>" (any case), 1..255.
std::optional<int> PortNumber(std::string_view name) {
  if (name.size() < 4) return std::nullopt;
  for (size_t i = 0; i < 3; ++i) {
    // Setting bit 0x20 lowers an ASCII capital: 'C' (0x43) becomes 'c' (0x63).
    if ((name[i] | 0x20) != "com"[i]) return std::nullopt;
  }
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data() + 3, end, number);
  // The number must reach the end of the name, so "COM3x" is refused.
  if (error != std::errc() || stop != end || number < 1 || number > kHighestPort) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

PortMap PortMap::Parse(std::string_view text) {
  PortMap map;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    const std::string_view line = Trim(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    // The first '=' splits the line, so a path may hold further ones.
    const size_t equals = line.find('=');
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos) continue;
    const std::optional<int> port = PortNumber(Trim(line.substr(0, equals)));
    const std::string_view path = Trim(line.substr(equals + 1));
    if (port && !path.empty()) map.m_paths[*port] = std::string(path);
  }
  return map;
}

PortMap PortMap::Load(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  // A file that did not open adds nothing here, and Parse of empty text gives an empty map.
  text << file.rdbuf();
  return Parse(text.str());
}

std::string PortMap::DevicePath(std::string_view name) const {
  const std::optional<int> port = PortNumber(name);
  if (!port) return {};
  if (const auto mapped = m_paths.find(*port); mapped != m_paths.end()) return mapped->second;
  // Ports count from 1 and ttyS devices from 0: COM1 gives /dev/ttyS0.
  return "/dev/ttyS" + std::to_string(*port - 1);
}

}  // namespace kronvik
