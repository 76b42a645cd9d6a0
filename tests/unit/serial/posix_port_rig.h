#pragma once

#include <memory>
#include <string>

#include "core/serial/hand_over.h"
#include "core/serial/posix_serial_device.h"
#include "core/serial/serial_errors.h"
#include "core/serial/serial_port.h"

namespace kronvik {

// A port on the POSIX back end whose COM3 is the device at path.
inline std::unique_ptr<SerialPort> MakePosixPort(const std::string& path, HandOver& hand_over) {
  auto port = std::make_unique<SerialPort>(
      std::make_unique<PosixSerialDevice>(PortMap::Parse("COM3=" + path)), hand_over);
  port->SetPort(3);
  return port;
}

// The message of the exception Open throws; empty when it succeeds.
inline std::string OpenError(SerialPort& port) {
  try {
    port.Open();
  } catch (const SerialOpenError& error) {
    return error.what();
  } catch (const SerialSetupError& error) {
    return error.what();
  }
  return {};
}

}  // namespace kronvik
