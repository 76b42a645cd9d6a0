#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kronvik {

// Where the device "COM<n>" lives: /dev/ttyS<n-1> unless a port map names another device. The map
// is plain text, one "COM<n>=<device path>" per line; blank lines and lines starting with '#' are
// ignored, whitespace around names is trimmed, a later line for the same port wins and lines
// that do not have this form are skipped.
class PortMap {
 public:
  PortMap() = default;
  static PortMap Parse(std::string_view text);
  // A missing or unreadable file gives the default map.
  static PortMap Load(const std::string& path);

  // The device path of `name` ("COM3"); empty when the name is no port of the map or no COM<n>
  // with n >= 1.
  std::string DevicePath(std::string_view name) const;

 private:
  std::map<int, std::string> m_paths;
};

}  // namespace kronvik
