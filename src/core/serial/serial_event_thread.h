#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "core/clock/clock_reader.h"

namespace kronvik {

class HandOver;
class SerialDevice;
class SerialPort;

// Waits for the events of one open port and hands each completed mask to the interface thread,
// blocking until the port's handlers have returned. Each mask goes with the count of `clock`
// read the moment its wait returned, so a handler delayed on the interface thread still knows
// when the event happened. Starts at construction, and runs ahead of ordinary threads where the
// system allows it, so that it wakes at once.
class SerialEventThread {
 public:
  // Without a clock (no read function) the masks go unstamped.
  SerialEventThread(SerialPort& port, SerialDevice& device, HandOver& hand_over,
                    uint32_t event_mask, ClockReader clock);
  ~SerialEventThread();
  SerialEventThread(const SerialEventThread&) = delete;
  SerialEventThread& operator=(const SerialEventThread&) = delete;

  // Interface thread: ends the thread, serving hand-overs while it waits. An exception of a
  // handler served meanwhile is rethrown once the thread has ended.
  void Stop();

 private:
  void Run();

  SerialPort& m_port;
  SerialDevice& m_device;
  HandOver& m_hand_over;
  uint32_t m_event_mask = 0;
  ClockReader m_clock;
  std::atomic<bool> m_stopping = false;
  std::atomic<bool> m_ended = false;
  std::thread m_thread;
};

}  // namespace kronvik
