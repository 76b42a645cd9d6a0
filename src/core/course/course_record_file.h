#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kronvik {

// The course record on disk, with one entry point that writes: Append. It keeps the protocol
// writer's promises: a group of lines goes in whole with one O_APPEND write, only into a regular
// file, and a group that fails leaves nothing of itself behind.
class CourseRecordFile {
 public:
  explicit CourseRecordFile(std::string path) : m_path(std::move(path)) {}

  const std::string& Path() const { return m_path; }
  // The lines, each followed by CR LF, at the end of the file, which is created when needed.
  // False when they could not be written, nothing of them in the file.
  bool Append(const std::vector<std::string>& lines) const;

 private:
  std::string m_path;
};

// The whole record for a station starting again: empty when there is none yet, nothing when it
// cannot be read (or is no regular file). Any thread but the interface thread.
std::optional<std::string> ReadCourseRecordFile(const std::string& path);

}  // namespace kronvik
