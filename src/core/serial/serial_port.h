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
class SerialEventThread;

// Opens a serial port, applies the line settings and reports its line and modem events to
// handlers on the interface thread. Every member runs on the interface thread. Property changes
// take effect at the next Open. A handler may close or reopen its port but not destroy it.
class SerialPort {
 public:
  using EventHandler = std::function<void(SerialPort& sender)>;
  using RxCharHandler = std::function<void(SerialPort& sender, int in_que)>;

  // `handOver` carries events to the interface thread and must outlive the port.
  SerialPort(std::unique_ptr<SerialDevice> device, HandOver& hand_over);
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  BaudRate GetBaudRate() const { return m_baud_rate; }
  void SetBaudRate(BaudRate value) { m_baud_rate = value; }
  int CustomBaudRate() const { return m_custom_baud_rate; }
  void SetCustomBaudRate(int value) { m_custom_baud_rate = value; }
  uint8_t Port() const { return m_port; }
  void SetPort(uint8_t value) { m_port = value; }
  Parity GetParity() const { return m_parity; }
  void SetParity(Parity value) { m_parity = value; }
  StopBits GetStopBits() const { return m_stop_bits; }
  void SetStopBits(StopBits value) { m_stop_bits = value; }
  FlowControl GetFlowControl() const { return m_flow_control; }
  void SetFlowControl(FlowControl value) { m_flow_control = value; }
  uint8_t DataBits() const { return m_data_bits; }
  // Stores 5 for anything below 5 and 8 for anything above 8.
  void SetDataBits(uint8_t value);
  SerialEvents GetEvents() const { return m_events; }
  void SetEvents(SerialEvents value) { m_events = value; }
  bool DtrEnabled() const { return m_enable_dtr; }
  void SetDtrEnabled(bool value) { m_enable_dtr = value; }
  int WriteBufferSize() const { return m_write_buffer_size; }
  void SetWriteBufferSize(int value) { m_write_buffer_size = value; }
  int ReadBufferSize() const { return m_read_buffer_size; }
  void SetReadBufferSize(int value) { m_read_buffer_size = value; }
  // The clock the event thread reads the moment a wait returns; none by default. It must serve
  // reads from any thread.
  void SetEventClock(ClockReader clock) { m_event_clock = clock; }

  // Closes the port if open, then opens "COM<Port>". Throws SerialOpenError or SerialSetupError.
  void Open();
  // Serves the event thread's hand-overs until it has ended; an exception of a handler served
  // meanwhile leaves Close after the port was closed.
  void Close();
  bool Connected() const { return m_connected; }
  // kMsCtsOn | kMsDsrOn | kMsRingOn | kMsRlsdOn as the device reports them; 0 while closed.
  uint32_t ModemStatus() const;
  int InputQueueCount() const;
  // The stamp of the latest dispatched event: the event clock's count when the wait that
  // reported it returned; nothing without an event clock.
  std::optional<int64_t> EventStamp() const { return m_event_stamp; }

  RxCharHandler on_rx_char;
  EventHandler on_tx_empty;
  EventHandler on_break;
  EventHandler on_ring;
  EventHandler on_cts;
  EventHandler on_dsr;
  EventHandler on_rlsd;
  EventHandler on_rx_flag;
  EventHandler on_error;
  EventHandler on_open;
  EventHandler on_close;

 private:
  friend class SerialEventThread;

  LineSettings Settings() const;
  // Calls the handlers of the events in `mask`, stamped `stamp`, in their fixed order.
  void DispatchEvents(uint32_t mask, std::optional<int64_t> stamp);

  std::unique_ptr<SerialDevice> m_device;
  HandOver& m_hand_over;
  BaudRate m_baud_rate = BaudRate::k9600;
  int m_custom_baud_rate = 28800;
  uint8_t m_port = 1;
  Parity m_parity = Parity::kNone;
  StopBits m_stop_bits = StopBits::kOne;
  FlowControl m_flow_control = FlowControl::kNone;
  uint8_t m_data_bits = 8;
  SerialEvents m_events = SerialEvents::All();
  bool m_enable_dtr = true;
  int m_write_buffer_size = 2048;
  int m_read_buffer_size = 2048;
  ClockReader m_event_clock;
  std::optional<int64_t> m_event_stamp;
  bool m_connected = false;
  bool m_closing = false;
  // Counts the openings, so a dispatch notices that a handler closed the port.
  uint64_t m_session = 0;
  std::unique_ptr<SerialEventThread> m_thread;
};

}  // namespace kronvik
