#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace kronvik {

class HandOver;
class SerialDevice;
class TComPort;

// Waits for the events of one open port and hands each completed mask to the interface thread,
// blocking until the port's handlers have returned. Starts at construction.
class TComThread {
 public:
  TComThread(TComPort& port, SerialDevice& device, HandOver& handOver, uint32_t eventMask);
  ~TComThread();
  TComThread(const TComThread&) = delete;
  TComThread& operator=(const TComThread&) = delete;

  // Interface thread: ends the thread, serving hand-overs while it waits. An exception of a
  // handler served meanwhile is rethrown once the thread has ended.
  void Stop();

 private:
  void Run();

  TComPort& m_port;
  SerialDevice& m_device;
  HandOver& m_handOver;
  uint32_t m_eventMask = 0;
  std::atomic<bool> m_stopping = false;
  std::atomic<bool> m_ended = false;
  std::thread m_thread;
};

}  // namespace kronvik
