/*
 * Puts bytes into new files named after the protocol file and finds such files again. KeepEdits
 * tries the protocol's folder, then fallback_dir, each through KeepIn, which has WriteNewFile
 * attempt numbered names until one is free. FindKeptEdits and FindUnwrittenRuns share one folder
 * scan and differ only in the name test they hand it. The suffixes are what links writing to
 * finding, so after a change to one, files kept under the old name are no longer found.
 */
#include "core/protocol/kept_edits.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/protocol/write_all.h"

namespace kronvik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".unsaved";
constexpr std::string_view kUnwrittenSuffix = ".unwritten";
constexpr int kMaxNames = 1000;

// Creates path, which must not exist yet, with bytes on the disk. False with errno set (EEXIST
// when the name is taken); a file not fully written is removed.
bool WriteNewFile(const std::string& path, std::string_view bytes) {
  // O_EXCL leaves the choice of a free name to the open itself: an existing file or link gives
  // EEXIST and is never written over.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return false;
  // The end may be a shutdown: the edits are on the disk before the program goes.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Closed even after a failed write, so the descriptor does not leak. An interrupted close counts
  // as done, since Linux has released the descriptor by then.
  const bool closed = ::close(fd) == 0 || errno == EINTR;
  if (written && closed) return true;
  ::unlink(path.c_str());
  // The calls above may have changed errno. Any value but EEXIST makes KeepIn stop instead of
  // trying the next number.
  errno = EIO;
  return false;
}

std::string KeepIn(const fs::path& folder, const std::string& file_name, std::string_view bytes) {
  for (int number = 1; number <= kMaxNames; ++number) {
    std::string name = file_name + std::string(kSuffix);
    // Appended piece by piece: GCC 12 at -O3 warns falsely of overlapping copies in
    // "-" + std::to_string(number).
    if (number > 1) name.append(1, '-').append(std::to_string(number));
    const std::string path = (folder / name).string();
    if (WriteNewFile(path, bytes)) return path;
    // Only a taken name is worth another number; a folder that refuses the file would refuse the
    // other names too.
    if (errno != EEXIST) break;
  }
  return {};
}

// "<file_name>.unsaved" or "<file_name>.unsaved-<number>".
bool IsKeptName(const std::string& name, const std::string& file_name) {
  const std::string stem = file_name + std::string(kSuffix);
  if (name.compare(0, stem.size(), stem) != 0) return false;
  const std::string_view rest = std::string_view(name).substr(stem.size());
  if (rest.empty()) return true;
  // "-2" passes, a lone "-" or "-2a" does not. The lambda takes unsigned char because isdigit is
  // undefined for negative values.
  return rest.size() > 1 && rest[0] == '-' &&
         std::all_of(rest.begin() + 1, rest.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string KeepEdits(const std::string& protocol_path, const std::string& fallback_dir,
                      std::string_view bytes) {
  const fs::path protocol(protocol_path);
  const std::string file_name = protocol.filename().string();
  if (std::string kept = KeepIn(protocol.parent_path(), file_name, bytes); !kept.empty()) {
    return kept;
  }
  std::error_code ignored;
  // A failure here needs no check: KeepIn then cannot create its file and returns the empty path.
  fs::create_directories(fallback_dir, ignored);
  return KeepIn(fallback_dir, file_name, bytes);
}

namespace {

// The files in the protocol file's folder and in fallback_dir whose names match, each once.
template <typename Match>
std::vector<std::string> FindBesideProtocol(const std::string& protocol_path,
                                            const std::string& fallback_dir, Match matches) {
  const fs::path protocol(protocol_path);
  const std::string file_name = protocol.filename().string();
  std::vector<fs::path> folders = {protocol.parent_path()};
  std::error_code error;
  // A folder that does not exist counts as different here and is added; the scan below then finds
  // nothing in it.
  if (!fs::equivalent(folders.front(), fallback_dir, error)) folders.emplace_back(fallback_dir);
  std::vector<std::string> found;
  for (const fs::path& folder : folders) {
    // Opening the next folder sets error anew, so one that cannot be read does not keep the other
    // from being searched.
    for (auto entry = fs::directory_iterator(folder, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
      if (matches(entry->path().filename().string(), file_name)) {
        found.push_back(entry->path().string());
      }
    }
  }
  // Directory order is unspecified. The order is that of text, so "-10" comes before "-2".
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::vector<std::string> FindKeptEdits(const std::string& protocol_path,
                                       const std::string& fallback_dir) {
  return FindBesideProtocol(protocol_path, fallback_dir, IsKeptName);
}

std::string UnwrittenRunsPath(const std::string& protocol_path) {
  return protocol_path + std::string(kUnwrittenSuffix);
}

std::string UnwrittenRunsPathIn(const std::string& protocol_path, const std::string& folder) {
  return (fs::path(folder) / fs::path(UnwrittenRunsPath(protocol_path)).filename()).string();
}

std::vector<std::string> FindUnwrittenRuns(const std::string& protocol_path,
                                           const std::string& fallback_dir) {
  return FindBesideProtocol(protocol_path, fallback_dir,
                            [](const std::string& name, const std::string& file_name) {
                              return name == file_name + std::string(kUnwrittenSuffix);
                            });
}

}  // namespace kronvik
