#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/clock/clock_reader.h"
#include "core/serial/serial_device.h"
#include "core/serial/serial_types.h"

namespace kronvik {

class HandOver;
class TComThread;

// Opens a serial port, applies the line settings and reports its line and modem events to
// handlers on the interface thread. Every member runs on the interface thread. Property changes
// take effect at the next Open. A handler may close or reopen its port but not destroy it.
class TComPort {
 public:
  using TNotifyEvent = std::function<void(TComPort& sender)>;
  using TRxCharEvent = std::function<void(TComPort& sender, int inQue)>;

  // `handOver` carries events to the interface thread and must outlive the port.
  TComPort(std::unique_ptr<SerialDevice> device, HandOver& handOver);
  ~TComPort();
  TComPort(const TComPort&) = delete;
  TComPort& operator=(const TComPort&) = delete;

  TBaudRate BaudRate() const { return m_baudRate; }
  void SetBaudRate(TBaudRate value) { m_baudRate = value; }
  int BaudRateUser() const { return m_baudRateUser; }
  void SetBaudRateUser(int value) { m_baudRateUser = value; }
  uint8_t Port() const { return m_port; }
  void SetPort(uint8_t value) { m_port = value; }
  TParity Parity() const { return m_parity; }
  void SetParity(TParity value) { m_parity = value; }
  TStopBits StopBits() const { return m_stopBits; }
  void SetStopBits(TStopBits value) { m_stopBits = value; }
  TFlowControl FlowControl() const { return m_flowControl; }
  void SetFlowControl(TFlowControl value) { m_flowControl = value; }
  uint8_t DataBits() const { return m_dataBits; }
  // Stores 5 for anything below 5 and 8 for anything above 8.
  void SetDataBits(uint8_t value);
  TEvents Events() const { return m_events; }
  void SetEvents(TEvents value) { m_events = value; }
  bool EnableDTR() const { return m_enableDtr; }
  void SetEnableDTR(bool value) { m_enableDtr = value; }
  int WriteBufSize() const { return m_writeBufSize; }
  void SetWriteBufSize(int value) { m_writeBufSize = value; }
  int ReadBufSize() const { return m_readBufSize; }
  void SetReadBufSize(int value) { m_readBufSize = value; }
  // The clock the event thread reads the moment a wait returns; none by default. It must serve
  // reads from any thread.
  void SetEventClock(ClockReader clock) { m_eventClock = clock; }

  // Closes the port if open, then opens "COM<Port>". Throws EComHandle or EComState.
  void Open();
  // Serves the event thread's hand-overs until it has ended; an exception of a handler served
  // meanwhile leaves Close after the port was closed.
  void Close();
  bool Connected() const { return m_connected; }
  // kMsCtsOn | kMsDsrOn | kMsRingOn | kMsRlsdOn as the device reports them; 0 while closed.
  uint32_t ModemStatus() const;
  int InQueCount() const;
  // The stamp of the latest dispatched event: the event clock's count when the wait that
  // reported it returned; nothing without an event clock.
  std::optional<int64_t> EventStamp() const { return m_eventStamp; }

  TRxCharEvent OnRxChar;
  TNotifyEvent OnTxEmpty;
  TNotifyEvent OnBreak;
  TNotifyEvent OnRing;
  TNotifyEvent OnCTS;
  TNotifyEvent OnDSR;
  TNotifyEvent OnRLSD;
  TNotifyEvent OnRxFlag;
  TNotifyEvent OnError;
  TNotifyEvent OnOpen;
  TNotifyEvent OnClose;

 private:
  friend class TComThread;

  LineSettings Settings() const;
  // Calls the handlers of the events in `mask`, stamped `stamp`, in their fixed order.
  void DispatchEvents(uint32_t mask, std::optional<int64_t> stamp);

  std::unique_ptr<SerialDevice> m_device;
  HandOver& m_handOver;
  TBaudRate m_baudRate = TBaudRate::br9600;
  int m_baudRateUser = 28800;
  uint8_t m_port = 1;
  TParity m_parity = TParity::prNone;
  TStopBits m_stopBits = TStopBits::sbOneStopBit;
  TFlowControl m_flowControl = TFlowControl::fcNone;
  uint8_t m_dataBits = 8;
  TEvents m_events = TEvents::All();
  bool m_enableDtr = true;
  int m_writeBufSize = 2048;
  int m_readBufSize = 2048;
  ClockReader m_eventClock;
  std::optional<int64_t> m_eventStamp;
  bool m_connected = false;
  bool m_closing = false;
  // Counts the openings, so a dispatch notices that a handler closed the port.
  uint64_t m_session = 0;
  std::unique_ptr<TComThread> m_thread;
};

}  // namespace kronvik
