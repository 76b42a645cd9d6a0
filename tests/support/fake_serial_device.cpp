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

void TestSerialDevice::SetModemStatus(uint32_t status) {
  uint32_t events = 0;
  std::lock_guard lock(m_mutex);
  for (const auto& [line, event] : kLineEvents) {
    if (((status ^ m_status) & line) != 0) events |= event;
  }
  m_status = status;
  m_raised |= events;
  m_changed.notify_all();
}

void TestSerialDevice::RaiseEvents(uint32_t events) {
  std::lock_guard lock(m_mutex);
  m_raised |= events;
  m_changed.notify_all();
}

void TestSerialDevice::SetInQueCount(int count) {
  std::lock_guard lock(m_mutex);
  m_inQueCount = count;
}

void TestSerialDevice::FailOpen(int error) {
  std::lock_guard lock(m_mutex);
  m_openError = error;
}

void TestSerialDevice::FailConfigure(int error) {
  std::lock_guard lock(m_mutex);
  m_configureError = error;
}

bool TestSerialDevice::IsOpen() const {
  std::lock_guard lock(m_mutex);
  return m_open;
}

std::string TestSerialDevice::OpenedName() const {
  std::lock_guard lock(m_mutex);
  return m_name;
}

LineSettings TestSerialDevice::Settings() const {
  std::lock_guard lock(m_mutex);
  return m_settings;
}

bool TestSerialDevice::Waiting() const {
  std::lock_guard lock(m_mutex);
  return m_waiting;
}

int TestSerialDevice::PurgeCount() const {
  std::lock_guard lock(m_mutex);
  return m_purges;
}

int TestSerialDevice::Open(const std::string& name) {
  std::lock_guard lock(m_mutex);
  m_name = name;
  if (m_openError != 0) return m_openError;
  m_open = true;
  m_cancelled = false;
  m_raised = 0;  // only changes after opening are reported
  return 0;
}

int TestSerialDevice::Configure(const LineSettings& settings) {
  std::lock_guard lock(m_mutex);
  m_settings = settings;
  return m_configureError;
}

void TestSerialDevice::Close() {
  std::lock_guard lock(m_mutex);
  m_open = false;
}

uint32_t TestSerialDevice::ModemStatus() {
  std::lock_guard lock(m_mutex);
  return m_status;
}

int TestSerialDevice::InQueCount() {
  std::lock_guard lock(m_mutex);
  return m_inQueCount;
}

void TestSerialDevice::PurgeInput() {
  std::lock_guard lock(m_mutex);
  m_inQueCount = 0;
  ++m_purges;
}

std::optional<uint32_t> TestSerialDevice::WaitEvent(uint32_t mask) {
  std::unique_lock lock(m_mutex);
  m_waiting = true;
  m_changed.wait(lock, [&] { return m_cancelled || (m_raised & mask) != 0; });
  m_waiting = false;
  if (m_cancelled) return std::nullopt;
  const uint32_t events = m_raised & mask;
  m_raised = 0;
  return events;
}

void TestSerialDevice::CancelWait() {
  std::lock_guard lock(m_mutex);
  m_cancelled = true;
  m_changed.notify_all();
}

}  // namespace kronvik
