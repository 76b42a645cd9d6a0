#include "core/course/course_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/course/course_record_lines.h"
#include "core/protocol/write_all.h"

namespace kronvik {

bool CourseRecordFile::Append(const std::vector<std::string>& lines) const {
  std::string block;
  for (const std::string& line : lines) {
    block += line;
    block += kCourseRecordLineEnd;
  }
  return AppendToRegularFile(m_path, block);
}

std::optional<std::string> ReadCourseRecordFile(const std::string& path) {
  // Without blocking: a pipe without a writer would hold the open for good.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::optional<std::string> bytes;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.emplace();
    char buffer[1 << 16];
    for (;;) {
      const ssize_t count = ::read(fd, buffer, sizeof buffer);
      if (count == 0) break;
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        bytes.reset();
        break;
      }
      bytes->append(buffer, static_cast<size_t>(count));
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace kronvik
