#include "core/protocol/write_all.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <tuple>

namespace kronvik {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool AppendToRegularFile(const std::string& path, std::string_view bytes) {
  // Without blocking: a pipe without a reader would hold the open for good. On the regular
  // file that is kept the flag changes nothing.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return false;
  // Only a regular file keeps what is written; a device or a pipe would swallow it.
  struct stat before {};
  if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode)) {
    ::close(fd);
    return false;
  }
  const bool written = WriteAll(fd, bytes);
  // What does not count must not leave half of it for the next append to continue.
  if (!written) std::ignore = ::ftruncate(fd, before.st_size);
  // On Linux the descriptor is released even when close reports EINTR.
  const bool closed = ::close(fd) == 0 || errno == EINTR;
  return written && closed;
}

}  // namespace kronvik
