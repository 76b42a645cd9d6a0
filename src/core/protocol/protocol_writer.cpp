#include "core/protocol/protocol_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <tuple>

#include "core/protocol/write_all.h"

namespace kronvik {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

bool AppendRunToProtocol(const std::string& path, const std::vector<std::string>& entries) {
  // Without blocking: a pipe without a reader would hold the open for good. On the regular
  // file that is kept the flag changes nothing.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return false;
  // Only a regular file keeps a run; a device or a pipe would swallow it.
  struct stat before {};
  if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode)) {
    ::close(fd);
    return false;
  }

  const bool written = WriteAll(fd, RunBlock(entries));
  // A run that does not count must not leave half a block for the next run to continue.
  if (!written) std::ignore = ::ftruncate(fd, before.st_size);
  // On Linux the descriptor is released even when close reports EINTR.
  const bool closed = ::close(fd) == 0 || errno == EINTR;
  return written && closed;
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
