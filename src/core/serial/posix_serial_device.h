#pragma once

#include <pthread.h>

#include <mutex>

#include "core/serial/one_shot_wake.h"
#include "core/serial/port_map.h"
#include "core/serial/serial_device.h"

namespace kronvik {

// A serial device driven with termios and modem-control ioctls. Modem-line events (CTS, DSR,
// ring, RLSD) are waited with TIOCMIWAIT; a signal sent to the waiting thread cancels the wait.
// Data events (received character, transmitter empty, break, error, flag character) are not
// reported: the system has no wait for them that can run beside the modem-line wait.
class PosixSerialDevice : public SerialDevice {
 public:
  explicit PosixSerialDevice(PortMap ports);
  ~PosixSerialDevice() override;

  int Open(const std::string& name) override;
  int Configure(const LineSettings& settings) override;
  void Close() override;
  uint32_t ModemStatus() override;
  int InputQueueCount() override;
  void PurgeInput() override;
  std::optional<uint32_t> WaitEvent(uint32_t mask) override;
  void CancelWait() override;

 private:
  // The modem lines as TIOCM_* bits; nullopt when they cannot be read.
  std::optional<int> Lines() const;

  PortMap m_ports;
  int m_fd = -1;
  // TIOCM_* lines seen by the last wait; a change against them is an event.
  int m_lines = 0;

  OneShotWake m_recheck;
  bool m_look_behind = false;  // the next wait follows a reported event
  std::mutex m_wait_mutex;
  bool m_cancelled = false;
  bool m_waiting = false;
  pthread_t m_waiter{};
};

}  // namespace kronvik
