#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kronvik {

// The course record on disk, with one entry point that writes: Append. It keeps the protocol's
// promises: a group of lines goes in whole under the file's lock, only into a regular file, and a
// group the file does not take is kept and goes in first with the next one; what is still kept
// at the end goes to "<record>.unwritten" beside it.
class CourseRecordFile {
 public:
  explicit CourseRecordFile(std::string path) : m_path(std::move(path)) {}
  ~CourseRecordFile();
  CourseRecordFile(const CourseRecordFile&) = delete;
  CourseRecordFile& operator=(const CourseRecordFile&) = delete;

  const std::string& Path() const { return m_path; }
  // The lines, each followed by CR LF, at the end of the file, which is created when needed,
  // after the lines kept before. False while lines are kept.
  bool Append(const std::vector<std::string>& lines);

 private:
  std::string m_path;
  std::string m_kept;
};

// The whole record for a station starting again: empty when there is none yet, nothing when it
// cannot be read (or is no regular file). Any thread but the interface thread.
std::optional<std::string> ReadCourseRecordFile(const std::string& path);

}  // namespace kronvik
