#include "core/protocol/protocol_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <tuple>

#include "core/protocol/write_all.h"

namespace kronvik {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// A save puts a new file at the path between our open and our lock at most this often in a row.
constexpr int kReopenings = 3;

// Closes fd; on Linux the descriptor is released even when close reports EINTR.
bool Close(int fd) { return ::close(fd) == 0 || errno == EINTR; }

AppendOutcome Failed(int fd) {
  const int error = errno;
  if (fd >= 0) Close(fd);
  return {false, error};
}

// Whether fd is still the file at path.
bool IsFileAt(const struct stat& opened, const std::string& path) {
  struct stat now {};
  return ::stat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev &&
         now.st_ino == opened.st_ino;
}

}  // namespace

AppendOutcome AppendRunBlocks(const std::string& path, std::string_view blocks) {
  for (int opening = 0; opening < kReopenings; ++opening) {
    // Without blocking: a pipe without a reader would hold the open for good. On the regular
    // file that is kept the flag changes nothing.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return Failed(fd);
    struct stat before {};
    if (::fstat(fd, &before) != 0) return Failed(fd);
    if (!S_ISREG(before.st_mode)) {
      errno = EINVAL;
      return Failed(fd);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return Failed(fd);
    if (!IsFileAt(before, path)) {
      Close(fd);
      continue;
    }
    // The size under the lock: no other copy appends meanwhile.
    if (::fstat(fd, &before) != 0) return Failed(fd);
    if (!WriteAll(fd, blocks)) {
      const int error = errno;
      // Runs that are not written must not leave half a block for the next one to continue.
      std::ignore = ::ftruncate(fd, before.st_size);
      Close(fd);
      return {false, error};
    }
    if (!Close(fd)) return {false, errno};
    return {true, 0};
  }
  return {false, EWOULDBLOCK};
}

std::string RunBlock(const std::vector<std::string>& entries) {
  std::string block;
  for (const std::string& entry : entries) {
    block += entry;
    block += kLineEnd;
  }
  block += kLineEnd;
  return block;
}

}  // namespace kronvik
