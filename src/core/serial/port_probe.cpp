#include "core/serial/port_probe.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kronvik {

bool PortProbe::Present(int port) const {
  const std::string path = m_resolve(port);
  if (path.empty()) return false;
  // Only a device is opened: opening a pipe would serve a writer waiting at it.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISCHR(status.st_mode)) return false;
  // Non-blocking, so a line without carrier cannot hold the open; no controlling tty.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // TIOCEXCL does not stop root, so a port in use is recognised by its lock. Closing
  // the descriptor drops our own lock again.
  const bool present =
      ::fstat(fd, &status) == 0 && S_ISCHR(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return present;
}

}  // namespace kronvik
