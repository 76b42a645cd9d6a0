#pragma once

namespace kronvik {

// The serial port as the Hardware menu uses it.
class PortSelector {
 public:
  virtual ~PortSelector() = default;
  // Port number n names the device COMn; read at the next Open.
  virtual void SetPort(int port) = 0;
  // Closes any open port first. Throws a std::exception whose what() is the message
  // to show, e.g. "Unable to open com port: 2".
  virtual void Open() = 0;
  virtual bool Connected() const = 0;
};

}  // namespace kronvik
