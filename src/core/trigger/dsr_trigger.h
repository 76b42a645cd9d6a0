#pragma once

#include <cstdint>

#include "core/serial/serial_types.h"
#include "core/trigger/trigger_target.h"

namespace kronvik {

enum class TriggerAlgorithm { kOnOff = 0, kOffOn = 1, kOn = 2, kOff = 3, kWithLap = 4 };

// Turns changes of the serial port's modem status into Start/Stop/Reset and Lap
// commands according to the chosen trigger algorithm. Lives for the whole program, so
// the last status word survives port changes.
class DsrTrigger {
 public:
  // A value no modem status word takes, so the first event is always acted upon.
  static constexpr uint32_t kNoModemStatus = 0x55555555;

  explicit DsrTrigger(TriggerTarget& target) : m_target(target) {}

  // 0..4; anything else is taken as 0.
  void SetAlgorithm(int algorithm);
  int Algorithm() const { return static_cast<int>(m_algorithm); }
  int LapLimit() const { return m_target.LapLimit(); }
  uint32_t LastModemStatus() const { return m_last_status; }

  // Handler of a DSR event, given the modem status read when it is dispatched.
  void OnDsrEvent(uint32_t modem_status);

 private:
  void StartingEdge();
  void StoppingEdge();
  void WithLap(bool dsr_on);

  TriggerTarget& m_target;
  TriggerAlgorithm m_algorithm = TriggerAlgorithm::kOnOff;
  uint32_t m_last_status = kNoModemStatus;
};

}  // namespace kronvik
