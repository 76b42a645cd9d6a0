#include "core/protocol/csv_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "core/course/course_csv.h"
#include "core/protocol/csv_writer.h"
#include "core/protocol/protocol_reader.h"

namespace kronvik {
namespace {

// Rows are written out in chunks of this size, so a long protocol is not held twice.
constexpr size_t kChunk = size_t{1} << 20;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The messages name the file and end with the reason, mostly the system's from errno.
UserMessage ReadError(const std::string& path, const std::string& reason) {
  return {KRONVIK_MESSAGE("CsvExport", "Cannot read the protocol file %1: %2"),
          {Quoted(path), reason}};
}

UserMessage NotRegularError(const std::string& path) {
  return {
      KRONVIK_MESSAGE("CsvExport", "Cannot read the protocol file %1: It is not a regular file"),
      {Quoted(path)}};
}

UserMessage WriteError(const std::string& name) {
  return {KRONVIK_MESSAGE("CsvExport", "Cannot write the CSV file %1: %2"),
          {name, std::strerror(errno)}};
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The whole protocol file, with its identity; the error says why it could not be read.
struct ProtocolFile {
  std::string bytes;
  struct stat identity {};
  std::optional<UserMessage> error;
};

ProtocolFile ReadProtocolFile(const std::string& path) {
  ProtocolFile file;
  // Without blocking: a pipe without a writer would hold the open for good.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 || ::fstat(fd, &file.identity) != 0) {
    file.error = ReadError(path, std::strerror(errno));
    if (fd >= 0) ::close(fd);
    return file;
  }
  // A pipe or a device may never end, and a directory does not read.
  if (!S_ISREG(file.identity.st_mode)) {
    file.error = NotRegularError(path);
    ::close(fd);
    return file;
  }
  const FileHandle in(::fdopen(fd, "rb"));
  if (!in) {
    file.error = ReadError(path, std::strerror(errno));
    ::close(fd);
    return file;
  }
  file.bytes.reserve(static_cast<size_t>(file.identity.st_size));
  char buffer[1 << 16];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
    file.bytes.append(buffer, count);
  if (std::ferror(in.get())) file.error = ReadError(path, std::strerror(errno));
  return file;
}

// The output file, created or emptied. A pipe without a reader fails at once instead of
// holding the open for good; one with a reader is written to as usual.
std::FILE* OpenOutput(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return nullptr;
  std::FILE* output = nullptr;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) output = ::fdopen(fd, "wb");
  if (!output) {
    const int reason = errno;
    ::close(fd);
    errno = reason;
  }
  return output;
}

// Converts the protocol to CSV and writes it to output; name is how messages call output.
CsvExportResult WriteCsv(const ProtocolFile& protocol, std::FILE* output, const std::string& name) {
  CsvExportResult result;
  std::string csv;
  bool written = true;
  // A course record has rows of its own, and is never as long as a protocol can be.
  if (IsCourseRecord(protocol.bytes)) {
    const CourseCsvCount count = AppendCourseCsv(protocol.bytes, csv);
    written = std::fwrite(csv.data(), 1, csv.size(), output) == csv.size() &&
              std::fflush(output) == 0 && !std::ferror(output);
    if (!written) result.error = WriteError(name);
    result.runs = count.runs;
    result.rows = count.rows;
    result.skipped_lines = count.skipped_lines;
    return result;
  }
  AppendCsvHeader(csv);
  const auto flush = [&] {
    written = written && std::fwrite(csv.data(), 1, csv.size(), output) == csv.size();
    csv.clear();
  };
  ProtocolReader reader([&](const std::vector<ProtocolEntry>& run) {
    result.rows += AppendCsvRun(run, csv);
    if (csv.size() >= kChunk) flush();
  });
  reader.Read(protocol.bytes);
  flush();
  written = written && std::fflush(output) == 0 && !std::ferror(output);
  if (!written) result.error = WriteError(name);
  result.runs = reader.Runs();
  result.skipped_lines = reader.SkippedLines();
  return result;
}

CsvExportResult Failure(UserMessage error) {
  CsvExportResult result;
  result.error = std::move(error);
  return result;
}

UserMessage OverProtocolError(const std::string& name) {
  return {KRONVIK_MESSAGE("CsvExport", "The CSV file %1 is the protocol file itself"), {name}};
}

}  // namespace

CsvExportResult ExportProtocolCsv(const std::string& protocol_path,
                                  const std::string& output_path) {
  const ProtocolFile protocol = ReadProtocolFile(protocol_path);
  if (protocol.error) return Failure(*protocol.error);
  const std::string name = Quoted(output_path);
  // Replacing the protocol with its own export would lose every run in it.
  struct stat existing {};
  if (::stat(output_path.c_str(), &existing) == 0 && SameFile(existing, protocol.identity))
    return Failure(OverProtocolError(name));
  FileHandle output(OpenOutput(output_path));
  if (!output) return Failure(WriteError(name));
  CsvExportResult result = WriteCsv(protocol, output.get(), name);
  if (std::fclose(output.release()) != 0 && !result.error) result.error = WriteError(name);
  return result;
}

CsvExportResult ExportProtocolCsv(const std::string& protocol_path, std::FILE* output) {
  const ProtocolFile protocol = ReadProtocolFile(protocol_path);
  if (protocol.error) return Failure(*protocol.error);
  // Standard output appended to the protocol file would add the export to it.
  struct stat target {};
  if (::fstat(::fileno(output), &target) == 0 && SameFile(target, protocol.identity))
    return Failure(OverProtocolError("on standard output"));
  return WriteCsv(protocol, output, "on standard output");
}

}  // namespace kronvik
