/*
 * Translates the port's settings into the numbers the device layer takes: a set of SerialEvent
 * into wait-mask bits, a BaudRate into bits per second.
 */
#include "core/serial/serial_types.h"

#include <array>
#include <cstddef>
#include <utility>

namespace kronvik {

uint32_t EventMask(SerialEvents events) {
  // Set positions and mask bits are numbered differently: kRxFlag is bit 0x0004 in a SerialEvents
  // but 0x0002 in the mask.
  static constexpr std::array<std::pair<SerialEvent, uint32_t>, 9> kBits = {{
      {SerialEvent::kRxChar, kEvRxChar},
      {SerialEvent::kRxFlag, kEvRxFlag},
      {SerialEvent::kTxEmpty, kEvTxEmpty},
      {SerialEvent::kCts, kEvCts},
      {SerialEvent::kDsr, kEvDsr},
      {SerialEvent::kRlsd, kEvRlsd},
      {SerialEvent::kBreak, kEvBreak},
      {SerialEvent::kError, kEvErr},
      {SerialEvent::kRing, kEvRing},
  }};
  uint32_t mask = 0;
  for (const auto& [event, bit] : kBits) {
    if (events.Contains(event)) mask |= bit;
  }
  return mask;
}

int BaudRateValue(BaudRate rate, int user) {
  // Indexed by BaudRate; k76500 has always programmed 57600.
  static constexpr std::array<int, 15> kRates = {110,   300,   600,    1200,   2400,
                                                 4800,  9600,  14400,  19200,  38400,
                                                 56000, 57600, 115200, 128000, 256000};
  // kCustom has the value 15, one past the last index of kRates, so it must leave before the
  // lookup.
  if (rate == BaudRate::kCustom) return user;
  return kRates[static_cast<std::size_t>(rate)];
}

}  // namespace kronvik
