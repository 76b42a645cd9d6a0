#include "core/serial/serial_port.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <string>

#include "core/serial/hand_over.h"
#include "core/serial/serial_errors.h"
#include "core/serial/serial_event_thread.h"

namespace kronvik {

SerialPort::SerialPort(std::unique_ptr<SerialDevice> device, HandOver& hand_over)
    : m_device(std::move(device)), m_hand_over(hand_over) {}

SerialPort::~SerialPort() { Close(); }

void SerialPort::SetDataBits(uint8_t value) {
  if (value == m_data_bits) return;
  m_data_bits = std::clamp<uint8_t>(value, 5, 8);
}

void SerialPort::Open() {
  Close();
  // A handler served while the port closes cannot open it again before the device is released.
  if (m_closing) throw SerialOpenError(EBUSY);
  if (int error = m_device->Open("COM" + std::to_string(m_port)); error != 0) {
    throw SerialOpenError(error);
  }
  if (int error = m_device->Configure(Settings()); error != 0) {
    // Release the device at once, so the port can be opened again.
    m_device->Close();
    throw SerialSetupError(error);
  }
  m_thread = std::make_unique<SerialEventThread>(*this, *m_device, m_hand_over, EventMask(m_events),
                                                 m_event_clock);
  m_connected = true;
  ++m_session;
  if (on_open) on_open(*this);
}

void SerialPort::Close() {
  if (!m_connected || m_closing) return;
  m_closing = true;
  // A handler that failed while Close served it: close all the same, then report the failure.
  std::exception_ptr failure;
  try {
    m_thread->Stop();
  } catch (...) {
    failure = std::current_exception();
  }
  m_thread.reset();
  m_device->Close();
  m_connected = false;
  m_closing = false;
  ++m_session;
  if (on_close) on_close(*this);
  if (failure) std::rethrow_exception(failure);
}

uint32_t SerialPort::ModemStatus() const { return m_connected ? m_device->ModemStatus() : 0; }

int SerialPort::InputQueueCount() const { return m_connected ? m_device->InputQueueCount() : 0; }

LineSettings SerialPort::Settings() const {
  return {.baud_rate = BaudRateValue(m_baud_rate, m_custom_baud_rate),
          .data_bits = m_data_bits,
          .parity = m_parity,
          .stop_bits = m_stop_bits,
          .flow_control = m_flow_control,
          .enable_dtr = m_enable_dtr,
          .read_buffer_size = m_read_buffer_size,
          .write_buffer_size = m_write_buffer_size};
}

void SerialPort::DispatchEvents(uint32_t mask, std::optional<int64_t> stamp) {
  const uint64_t session = m_session;
  m_event_stamp = stamp;
  // A handler may close or reopen the port; the rest of the mask then belongs to the old session.
  auto call = [&](uint32_t bit, const EventHandler& handler) {
    if ((mask & bit) != 0 && handler && session == m_session) handler(*this);
  };
  if ((mask & kEvRxChar) != 0 && on_rx_char) on_rx_char(*this, InputQueueCount());
  call(kEvTxEmpty, on_tx_empty);
  call(kEvBreak, on_break);
  call(kEvRing, on_ring);
  call(kEvCts, on_cts);
  call(kEvDsr, on_dsr);
  call(kEvRxFlag, on_rx_flag);
  call(kEvRlsd, on_rlsd);
  call(kEvErr, on_error);
}

}  // namespace kronvik
