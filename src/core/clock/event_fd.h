#pragma once

namespace kronvik {

// A counter descriptor that one thread signals and another waits on with poll.
class EventFd {
 public:
  // Throws std::system_error when the system has no descriptor left.
  EventFd();
  ~EventFd();
  EventFd(const EventFd&) = delete;
  EventFd& operator=(const EventFd&) = delete;

  void Signal();
  // Resets the counter, so that the descriptor waits for the next signal.
  void Drain();
  int Fd() const { return m_fd; }

 private:
  int m_fd = -1;
};

}  // namespace kronvik
