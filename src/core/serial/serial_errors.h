#pragma once

#include <stdexcept>
#include <string>

namespace kronvik {

// The device named by Port could not be opened; the message ends in the system error code.
class SerialOpenError : public std::runtime_error {
 public:
  explicit SerialOpenError(int error)
      : std::runtime_error("Unable to open com port: " + std::to_string(error)) {}
};

// The line settings were refused; the message ends in the system error code.
class SerialSetupError : public std::runtime_error {
 public:
  explicit SerialSetupError(int error)
      : std::runtime_error("Unable to set com state: " + std::to_string(error)) {}
};

}  // namespace kronvik
