#pragma once

#include <cstdint>
#include <initializer_list>

namespace kronvik {

enum class TBaudRate {
  br110,
  br300,
  br600,
  br1200,
  br2400,
  br4800,
  br9600,
  br14400,
  br19200,
  br38400,
  br56000,
  br76500,
  br115200,
  br128000,
  br256000,
  brUser
};

enum class TParity { prNone, prOdd, prEven, prMark, prSpace };

enum class TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };

enum class TFlowControl { fcNone, fcRtsCts, fcXonXoff };

enum class TEvent { evRxChar, evTxEmpty, evRxFlag, evRing, evBreak, evCTS, evDSR, evError, evRLSD };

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

// A set of TEvent.
class TEvents {
 public:
  constexpr TEvents() = default;
  constexpr TEvents(std::initializer_list<TEvent> events) {
    for (TEvent event : events) Include(event);
  }
  static constexpr TEvents All() {
    return {TEvent::evRxChar, TEvent::evTxEmpty, TEvent::evRxFlag, TEvent::evRing, TEvent::evBreak,
            TEvent::evCTS,    TEvent::evDSR,     TEvent::evError,  TEvent::evRLSD};
  }

  constexpr void Include(TEvent event) { m_bits |= Bit(event); }
  constexpr void Exclude(TEvent event) { m_bits &= ~Bit(event); }
  constexpr bool Contains(TEvent event) const { return (m_bits & Bit(event)) != 0; }
  constexpr bool operator==(const TEvents&) const = default;

 private:
  static constexpr uint32_t Bit(TEvent event) { return 1u << static_cast<int>(event); }

  uint32_t m_bits = 0;
};

// The system event mask that watches `events`.
uint32_t EventMask(TEvents events);

// Bits per second programmed for `rate`; brUser programs `user`.
int BaudRateValue(TBaudRate rate, int user);

}  // namespace kronvik
