#include "core/serial/serial_types.h"

#include <array>
#include <cstddef>
#include <utility>

namespace kronvik {

uint32_t EventMask(TEvents events) {
  static constexpr std::array<std::pair<TEvent, uint32_t>, 9> kBits = {{
      {TEvent::evRxChar, kEvRxChar},
      {TEvent::evRxFlag, kEvRxFlag},
      {TEvent::evTxEmpty, kEvTxEmpty},
      {TEvent::evCTS, kEvCts},
      {TEvent::evDSR, kEvDsr},
      {TEvent::evRLSD, kEvRlsd},
      {TEvent::evBreak, kEvBreak},
      {TEvent::evError, kEvErr},
      {TEvent::evRing, kEvRing},
  }};
  uint32_t mask = 0;
  for (const auto& [event, bit] : kBits) {
    if (events.Contains(event)) mask |= bit;
  }
  return mask;
}

int BaudRateValue(TBaudRate rate, int user) {
  // Indexed by TBaudRate; br76500 has always programmed 57600.
  static constexpr std::array<int, 15> kRates = {110,   300,   600,    1200,   2400,
                                                 4800,  9600,  14400,  19200,  38400,
                                                 56000, 57600, 115200, 128000, 256000};
  if (rate == TBaudRate::brUser) return user;
  return kRates[static_cast<std::size_t>(rate)];
}

}  // namespace kronvik
