/*
 * Appends groups of lines to the course record and reads the record back whole. New lines pass
 * through m_kept, which is emptied only after a write has succeeded, so a group that failed stays
 * ahead of later ones and the order holds.
 */
#include "core/course/course_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/course/course_record_lines.h"
#include "core/protocol/kept_edits.h"
#include "core/protocol/protocol_writer.h"

namespace kronvik {

CourseRecordFile::~CourseRecordFile() {
  if (m_kept.empty() || AppendBlocks(m_path, m_kept).written) return;
  AppendBlocks(UnwrittenRunsPath(m_path), m_kept);
}

bool CourseRecordFile::Append(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    m_kept += line;
    m_kept += kCourseRecordLineEnd;
  }
  if (!AppendBlocks(m_path, m_kept).written) return false;
  m_kept.clear();
  return true;
}

std::optional<std::string> ReadCourseRecordFile(const std::string& path) {
  // Without blocking: a pipe without a writer would hold the open for good.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::optional<std::string> bytes;
  struct stat status {};
  // Asked of the open descriptor and not of the path, so the file that is checked is the one that
  // is read.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.emplace();
    char buffer[1 << 16];
    for (;;) {
      const ssize_t count = ::read(fd, buffer, sizeof buffer);
      if (count == 0) break;
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        // Part of a record must not pass for the whole, so what was read so far is dropped.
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
