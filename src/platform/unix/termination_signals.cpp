#include "platform/unix/termination_signals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace kronvik {
namespace {

// A signal handler can reach only global state; it writes one byte into this socket.
volatile sig_atomic_t g_write_fd = -1;

// A closed terminal or an ended session sends SIGHUP; it ends the program like a logout's SIGTERM.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int) {
  const int saved_errno = errno;
  const char byte = 1;
  if (g_write_fd >= 0) (void)!write(g_write_fd, &byte, 1);
  errno = saved_errno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_fds) != 0) return;
  g_write_fd = m_fds[1];
  m_notifier = new QSocketNotifier(m_fds[0], QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::Drain);

  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kSignals) sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  for (int number : kSignals) signal(number, SIG_DFL);
  g_write_fd = -1;
  for (int fd : m_fds)
    if (fd >= 0) close(fd);
}

void TerminationSignals::Drain() {
  char buffer[16];
  while (read(m_fds[0], buffer, sizeof buffer) > 0) {
  }
  m_received = true;
  emit Received();
}

}  // namespace kronvik
