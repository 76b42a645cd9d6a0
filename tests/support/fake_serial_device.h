#pragma once

#include <condition_variable>
#include <mutex>

#include "core/serial/serial_device.h"

namespace kronvik {

// An in-process serial device for tests: the test sets the modem lines or raises events from any
// thread, injects failures and reads what the port component did with the device.
class FakeSerialDevice : public SerialDevice {
 public:
  // Test side, any thread.
  // New modem status word (kMs* bits); every changed line raises its event.
  void SetModemStatus(uint32_t status);
  // Raises events (kEv* bits) as if the system had reported them in one wait.
  void RaiseEvents(uint32_t events);
  void SetInputQueueCount(int count);
  // The next Open / Configure fails with `error` (0: succeeds again).
  void FailOpen(int error);
  void FailConfigure(int error);

  bool IsOpen() const;
  std::string OpenedName() const;
  LineSettings Settings() const;
  // True while the event thread is blocked in WaitEvent.
  bool Waiting() const;
  int PurgeCount() const;

  int Open(const std::string& name) override;
  int Configure(const LineSettings& settings) override;
  void Close() override;
  uint32_t ModemStatus() override;
  int InputQueueCount() override;
  void PurgeInput() override;
  std::optional<uint32_t> WaitEvent(uint32_t mask) override;
  void CancelWait() override;

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  uint32_t m_status = 0;
  uint32_t m_raised = 0;
  int m_input_queue_count = 0;
  int m_open_error = 0;
  int m_configure_error = 0;
  bool m_open = false;
  bool m_cancelled = false;
  bool m_waiting = false;
  int m_purges = 0;
  std::string m_name;
  LineSettings m_settings;
};

}  // namespace kronvik
