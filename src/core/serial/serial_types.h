/*
 * Holds the vocabulary shared by the port, its event thread and the device. The port keeps a
 * SerialEvents set; when it opens, EventMask turns the set into the mask each wait is given, and a
 * completed wait reports bits of that mask for dispatch to the handlers. Line settings travel as
 * enums until the device programs them.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace kronvik {

// The order is the index into the rate table of BaudRateValue: a new rate goes at the same place
// in both, with kCustom last.
enum class BaudRate {
  k110,
  k300,
  k600,
  k1200,
  k2400,
  k4800,
  k9600,
  k14400,
  k19200,
  k38400,
  k56000,
  k76500,
  k115200,
  k128000,
  k256000,
  kCustom
};

enum class Parity { kNone, kOdd, kEven, kMark, kSpace };

enum class StopBits { kOne, kOneAndHalf, kTwo };

enum class FlowControl { kNone, kRtsCts, kXonXoff };

// The position of an enumerator is its bit in SerialEvents, so kRing, at position 3, is stored as
// 8. A new event also needs a place in All() and in the table of EventMask.
enum class SerialEvent { kRxChar, kTxEmpty, kRxFlag, kRing, kBreak, kCts, kDsr, kError, kRlsd };

// System event mask bits, as a completed wait reports them.
constexpr uint32_t kEvRxChar = 0x0001;
constexpr uint32_t kEvRxFlag = 0x0002;
constexpr uint32_t kEvTxEmpty = 0x0004;
constexpr uint32_t kEvCts = 0x0008;
constexpr uint32_t kEvDsr = 0x0010;
constexpr uint32_t kEvRlsd = 0x0020;
constexpr uint32_t kEvBreak = 0x0040;
constexpr uint32_t kEvErr = 0x0080;
constexpr uint32_t kEvRing = 0x0100;

// Modem status word bits.
constexpr uint32_t kMsCtsOn = 0x10;
constexpr uint32_t kMsDsrOn = 0x20;
constexpr uint32_t kMsRingOn = 0x40;
constexpr uint32_t kMsRlsdOn = 0x80;

// A set of SerialEvent.
class SerialEvents {
 public:
  constexpr SerialEvents() = default;
  constexpr SerialEvents(std::initializer_list<SerialEvent> events) {
    for (SerialEvent event : events) Include(event);
  }
  static constexpr SerialEvents All() {
    return {SerialEvent::kRxChar, SerialEvent::kTxEmpty, SerialEvent::kRxFlag,
            SerialEvent::kRing,   SerialEvent::kBreak,   SerialEvent::kCts,
            SerialEvent::kDsr,    SerialEvent::kError,   SerialEvent::kRlsd};
  }

  constexpr void Include(SerialEvent event) { m_bits |= Bit(event); }
  constexpr void Exclude(SerialEvent event) { m_bits &= ~Bit(event); }
  constexpr bool Contains(SerialEvent event) const { return (m_bits & Bit(event)) != 0; }
  constexpr bool operator==(const SerialEvents&) const = default;

 private:
  static constexpr uint32_t Bit(SerialEvent event) { return 1u << static_cast<int>(event); }

  uint32_t m_bits = 0;
};

// The system event mask that watches `events`.
uint32_t EventMask(SerialEvents events);

// Bits per second programmed for `rate`; kCustom programs `user`.
int BaudRateValue(BaudRate rate, int user);

}  // namespace kronvik
