#include "core/serial/serial_event_thread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>

#include "core/clock/scheduling.h"
#include "core/serial/hand_over.h"
#include "core/serial/serial_device.h"
#include "core/serial/serial_port.h"

namespace kronvik {
namespace {

// A wake-up that reaches the thread just before it blocks is lost; cancel again until it ends.
constexpr std::chrono::microseconds kCancelAgainEvery{1000};
// A time slice this short lets the thread preempt a busy one the moment it wakes.
constexpr uint64_t kShortSliceNs = 100000;

// The first version of the kernel's scheduling attributes; the C library has no wrapper for them.
struct SchedAttributes {
  uint32_t size = sizeof(SchedAttributes);
  uint32_t policy = SCHED_OTHER;
  uint64_t flags = 0;
  int32_t nice = 0;
  uint32_t priority = 0;
  uint64_t runtime = 0;  // for the ordinary scheduler: the time slice
  uint64_t deadline = 0;
  uint64_t period = 0;
};

// The thread only ever blocks in its waits, so running it ahead of the others costs them
// nothing. Without the right the system refuses silently: real-time needs a privilege, a
// short slice of the ordinary scheduler a kernel that knows it.
void RaiseThisThread() {
  const Scheduling real_time = ProcessPriorityScheduling(ProcessPriority::kRealTime);
  const sched_param real_time_param{real_time.priority};
  if (pthread_setschedparam(pthread_self(), real_time.policy, &real_time_param) == 0) return;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()),
              ProcessPriorityScheduling(ProcessPriority::kHigh).nice);
  SchedAttributes attributes;
  attributes.nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  attributes.runtime = kShortSliceNs;
  syscall(SYS_sched_setattr, 0, &attributes, 0);
}

}  // namespace

SerialEventThread::SerialEventThread(SerialPort& port, SerialDevice& device, HandOver& hand_over,
                                     uint32_t event_mask, ClockReader clock)
    : m_port(port),
      m_device(device),
      m_hand_over(hand_over),
      m_event_mask(event_mask),
      m_clock(clock),
      m_thread([this] { Run(); }) {}

SerialEventThread::~SerialEventThread() {
  if (m_thread.joinable()) Stop();
}

void SerialEventThread::Stop() {
  m_stopping = true;
  m_hand_over.Notify();  // a hand-over of ours in progress lets the thread go
  m_device.CancelWait();
  // A handler that fails meanwhile does not end the wait: the device closes only after the thread.
  std::exception_ptr failure;
  while (!m_ended) {
    try {
      m_hand_over.ServeUntil([this] { return m_ended.load(); }, kCancelAgainEvery,
                             [this] { m_device.CancelWait(); });
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  m_thread.join();
  if (failure) std::rethrow_exception(failure);
}

void SerialEventThread::Run() {
  RaiseThisThread();
  while (!m_stopping) {
    const std::optional<uint32_t> events = m_device.WaitEvent(m_event_mask);
    std::optional<int64_t> stamp;
    if (m_clock.read != nullptr) stamp = m_clock();
    if (!events) break;
    if (*events == 0 || m_stopping) continue;
    SerialPort* port = &m_port;
    m_hand_over.Post([port, mask = *events, stamp] { port->DispatchEvents(mask, stamp); },
                     m_stopping);
  }
  m_device.PurgeInput();
  m_ended = true;
  m_hand_over.Notify();
}

}  // namespace kronvik
