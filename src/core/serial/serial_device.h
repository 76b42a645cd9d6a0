#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/serial/serial_types.h"

namespace kronvik {

// Line settings applied when a port is opened.
struct LineSettings {
  int baud_rate = 9600;  // bits per second
  int data_bits = 8;     // 5..8
  Parity parity = Parity::kNone;
  StopBits stop_bits = StopBits::kOne;
  FlowControl flow_control = FlowControl::kNone;
  bool enable_dtr = true;
  int read_buffer_size = 2048;
  int write_buffer_size = 2048;

  bool operator==(const LineSettings&) const = default;
};

// One serial device as the port component sees it. Error results are errno values (0 = success).
// WaitEvent and CancelWait run on the event thread and the interface thread at the same time;
// everything else runs on the interface thread.
class SerialDevice {
 public:
  virtual ~SerialDevice() = default;

  // Opens the device named "COM<n>" for exclusive use.
  virtual int Open(const std::string& name) = 0;
  // Programs the line; called once after Open.
  virtual int Configure(const LineSettings& settings) = 0;
  virtual void Close() = 0;

  // Modem status word (kMsCtsOn...); 0 when it cannot be read.
  virtual uint32_t ModemStatus() = 0;
  // Bytes waiting in the receive queue; 0 when it cannot be read.
  virtual int InputQueueCount() = 0;
  // Drops what the receive side holds.
  virtual void PurgeInput() = 0;

  // Blocks until one of the events in `mask` (kEv... bits) happened since the previous wait and
  // returns them; 0 means "woke without a confirmed event, wait again". nullopt when the wait was
  // cancelled or failed: the event thread then ends.
  virtual std::optional<uint32_t> WaitEvent(uint32_t mask) = 0;
  // Makes the current and every later WaitEvent return nullopt, until the next Open. Safe to call
  // again while the event thread has not ended yet.
  virtual void CancelWait() = 0;
};

}  // namespace kronvik
