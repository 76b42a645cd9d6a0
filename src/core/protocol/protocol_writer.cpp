#include "core/protocol/protocol_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <tuple>

#include "core/protocol/protocol_lock.h"
#include "core/protocol/write_all.h"

namespace kronvik {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Closes fd; on Linux the descriptor is released even when close reports EINTR.
bool Close(int fd) { return ::close(fd) == 0 || errno == EINTR; }

}  // namespace

AppendOutcome AppendBlocks(const std::string& path, std::string_view blocks) {
  const int fd = OpenLockedProtocol(path, O_WRONLY | O_APPEND | O_CREAT, false);
  if (fd < 0) return {false, errno};
  // The size under the lock: no other copy appends meanwhile.
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    const int error = errno;
    Close(fd);
    return {false, error};
  }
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
