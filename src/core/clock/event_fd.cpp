#include "core/clock/event_fd.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace kronvik {

EventFd::EventFd() : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (m_fd < 0) throw std::system_error(errno, std::system_category(), "eventfd");
}

EventFd::~EventFd() { close(m_fd); }

void EventFd::Signal() {
  const uint64_t one = 1;
  // Fails only when the counter is about to overflow, and then it is signalled anyway.
  (void)!write(m_fd, &one, sizeof one);
}

void EventFd::Drain() {
  uint64_t count = 0;
  (void)!read(m_fd, &count, sizeof count);
}

}  // namespace kronvik
