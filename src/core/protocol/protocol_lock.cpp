#include "core/protocol/protocol_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kronvik {
namespace {

// A save puts a new file at the path between our open and our lock at most this often in a row.
constexpr int kOpenings = 3;

bool IsFileAt(int fd, const std::string& path) {
  struct stat opened {};
  struct stat now {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &now) == 0 &&
         now.st_dev == opened.st_dev && now.st_ino == opened.st_ino;
}

int Fail(int fd, int error) {
  ::close(fd);
  errno = error;
  return -1;
}

}  // namespace

int OpenLockedProtocol(const std::string& path, int flags, bool wait) {
  for (int opening = 0; opening < kOpenings; ++opening) {
    // Without blocking: a pipe without a reader would hold the open for good. On the regular
    // file that is kept the flag changes nothing.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Fail(fd, errno);
    if (!S_ISREG(info.st_mode)) return Fail(fd, EINVAL);
    int locked = 0;
    do {
      locked = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) return Fail(fd, errno);
    if (IsFileAt(fd, path)) return fd;
    ::close(fd);
  }
  errno = EWOULDBLOCK;
  return -1;
}

}  // namespace kronvik
