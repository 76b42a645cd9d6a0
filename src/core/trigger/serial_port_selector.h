#pragma once

#include <cstdint>

#include "core/serial/serial_port.h"
#include "core/trigger/port_selector.h"

namespace kronvik {

// The serial port component as the Hardware menu opens it.
class SerialPortSelector : public PortSelector {
 public:
  explicit SerialPortSelector(SerialPort& port) : m_port(port) {}

  void SetPort(int port) override { m_port.SetPort(static_cast<uint8_t>(port)); }
  void Open() override { m_port.Open(); }
  bool Connected() const override { return m_port.Connected(); }

 private:
  SerialPort& m_port;
};

}  // namespace kronvik
