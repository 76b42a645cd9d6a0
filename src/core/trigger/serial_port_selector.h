#pragma once

#include <cstdint>

#include "core/serial/serial_port.h"
#include "core/trigger/port_selector.h"

namespace kronvik {

// The serial port component as the Hardware menu opens it.
class ComPortTriggerPort : public TriggerPort {
 public:
  explicit ComPortTriggerPort(TComPort& port) : m_port(port) {}

  void SetPort(int port) override { m_port.SetPort(static_cast<uint8_t>(port)); }
  void Open() override { m_port.Open(); }
  bool Connected() const override { return m_port.Connected(); }

 private:
  TComPort& m_port;
};

}  // namespace kronvik
