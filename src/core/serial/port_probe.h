#pragma once

#include <functional>
#include <string>
#include <utility>

namespace kronvik {

// Tells whether serial port COMn is there for us: its device opens, is a character
// device and is not held by another program. Nothing stays open afterwards.
class PortProbe {
 public:
  // Maps a port number to its device path; an empty path means no device.
  using Resolver = std::function<std::string(int port)>;

  explicit PortProbe(Resolver resolve) : m_resolve(std::move(resolve)) {}

  bool Present(int port) const;

 private:
  Resolver m_resolve;
};

}  // namespace kronvik
