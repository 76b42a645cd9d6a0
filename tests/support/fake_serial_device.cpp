/*
 * Plays the device in memory: one mutex guards the state, and one condition variable links the
 * test's calls to the thread blocked in the wait. Line changes and raised events gather as bits in
 * m_raised until a wait takes them or the device is opened again.
 */
#include "support/fake_serial_device.h"

#include <array>
#include <utility>

namespace kronvik {
namespace {

constexpr std::array<std::pair<uint32_t, uint32_t>, 4> kLineEvents = {{
    {kMsCtsOn, kEvCts},
    {kMsDsrOn, kEvDsr},
    {kMsRingOn, kEvRing},
    {kMsRlsdOn, kEvRlsd},
}};

}  // namespace

void FakeSerialDevice::SetModemStatus(uint32_t status) {
  uint32_t events = 0;
  std::lock_guard lock(m_mutex);
  // The XOR leaves just the lines that differ, so a line that drops raises its event as well, and
  // repeating the same status raises nothing.
  for (const auto& [line, event] : kLineEvents) {
    if (((status ^ m_status) & line) != 0) events |= event;
  }
  m_status = status;
  m_raised |= events;
  m_changed.notify_all();
}

void FakeSerialDevice::RaiseEvents(uint32_t events) {
  std::lock_guard lock(m_mutex);
  m_raised |= events;
  m_changed.notify_all();
}

void FakeSerialDevice::SetInputQueueCount(int count) {
  std::lock_guard lock(m_mutex);
  m_input_queue_count = count;
}

void FakeSerialDevice::FailOpen(int error) {
  std::lock_guard lock(m_mutex);
  m_open_error = error;
}

void FakeSerialDevice::FailConfigure(int error) {
  std::lock_guard lock(m_mutex);
  m_configure_error = error;
}

bool FakeSerialDevice::IsOpen() const {
  std::lock_guard lock(m_mutex);
  return m_open;
}

std::string FakeSerialDevice::OpenedName() const {
  std::lock_guard lock(m_mutex);
  return m_name;
}

LineSettings FakeSerialDevice::Settings() const {
  std::lock_guard lock(m_mutex);
  return m_settings;
}

bool FakeSerialDevice::Waiting() const {
  std::lock_guard lock(m_mutex);
  return m_waiting;
}

int FakeSerialDevice::PurgeCount() const {
  std::lock_guard lock(m_mutex);
  return m_purges;
}

int FakeSerialDevice::Open(const std::string& name) {
  std::lock_guard lock(m_mutex);
  m_name = name;
  // The name is already recorded here, so a test can read it after a failed open; the open and
  // cancel flags stay as they were.
  if (m_open_error != 0) return m_open_error;
  m_open = true;
  m_cancelled = false;
  m_raised = 0;  // only changes after opening are reported
  return 0;
}

int FakeSerialDevice::Configure(const LineSettings& settings) {
  std::lock_guard lock(m_mutex);
  m_settings = settings;
  return m_configure_error;
}

void FakeSerialDevice::Close() {
  std::lock_guard lock(m_mutex);
  m_open = false;
}

uint32_t FakeSerialDevice::ModemStatus() {
  std::lock_guard lock(m_mutex);
  return m_status;
}

int FakeSerialDevice::InputQueueCount() {
  std::lock_guard lock(m_mutex);
  return m_input_queue_count;
}

void FakeSerialDevice::PurgeInput() {
  std::lock_guard lock(m_mutex);
  m_input_queue_count = 0;
  ++m_purges;
}

std::optional<uint32_t> FakeSerialDevice::WaitEvent(uint32_t mask) {
  std::unique_lock lock(m_mutex);
  // Set under the lock that the wait below releases, so a test that sees it true knows this thread
  // has already entered the wait.
  m_waiting = true;
  // The condition is tested before blocking, so events raised earlier return at once.
  m_changed.wait(lock, [&] { return m_cancelled || (m_raised & mask) != 0; });
  m_waiting = false;
  // A cancel wins over pending events and stays in force for later waits until the next Open.
  if (m_cancelled) return std::nullopt;
  const uint32_t events = m_raised & mask;
  // Drops the bits outside the mask too: with kEvCts and kEvRing raised and a mask of kEvCts, the
  // ring is lost.
  m_raised = 0;
  return events;
}

void FakeSerialDevice::CancelWait() {
  std::lock_guard lock(m_mutex);
  m_cancelled = true;
  m_changed.notify_all();
}

}  // namespace kronvik
