#include "core/protocol/protocol_rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>

#include "core/protocol/kept_edits.h"
#include "core/protocol/protocol_lock.h"
#include "core/protocol/write_all.h"

namespace kronvik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kTemporaryNames = 100;

// A descriptor that is closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return m_fd; }
  // Closes now; false when the close reports a failure other than an interruption.
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0 || errno == EINTR;
  }

 private:
  int m_fd;
};

// Strips one line end (CR LF, LF or CR) off the end of bytes; false when there is none.
bool TakeLineEnd(std::string_view& bytes) {
  if (bytes.ends_with(kLineEnd)) {
    bytes.remove_suffix(2);
    return true;
  }
  if (bytes.ends_with('\n') || bytes.ends_with('\r')) {
    bytes.remove_suffix(1);
    return true;
  }
  return false;
}

// Where bytes, then part after its separator, end.
std::string Joined(std::string_view bytes, std::string_view part) {
  std::string after(BlockSeparator(bytes));
  after += part;
  return after;
}

// The last bytes of text and after together, enough to find their line ends.
std::string Tail(std::string_view text, std::string_view after) {
  std::string tail(text.substr(text.size() > 4 ? text.size() - 4 : 0));
  tail += after;
  return tail;
}

// The bytes of fd from offset to its end; none when it ends before offset (it was cut).
bool ReadFrom(int fd, int64_t offset, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  if (info.st_size <= offset) return true;
  bytes.resize(static_cast<size_t>(info.st_size - offset));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done,
                                static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

bool WriteAllAt(int fd, std::string_view bytes) {
  off_t at = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
    at += written;
  }
  return true;
}

// A new file beside path that no one else opened, with the mode a new file gets.
int CreateBeside(const std::string& path, std::string& name) {
  static std::atomic<unsigned> counter{0};
  const fs::path target(path);
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    std::string leaf = ".";
    leaf += target.filename().string();
    leaf += '.';
    leaf += std::to_string(::getpid());
    leaf += '-';
    leaf += std::to_string(counter++);
    leaf += ".new";
    name = (target.parent_path() / leaf).string();
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The rename made lasting: the folder's entry goes to the disk too.
void SyncFolderOf(const std::string& path) {
  const Descriptor folder(
      ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) ::fsync(folder.Get());
}

RewriteOutcome Failed(int error) { return {error, false, {}, false}; }

// Writes the text, what was kept and what the locked file holds past appended_from into a new
// file beside it that takes the old one's owner and mode, and renames it over the old one under
// the lock. in_place is set when that cannot be done and nothing was changed.
RewriteOutcome WriteBeside(const ProtocolRewrite& rewrite, const std::string& after_kept,
                           bool& in_place) {
  struct stat old {};
  const bool exists = ::stat(rewrite.path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return {0, true, {}, false};
  std::string name;
  Descriptor file(CreateBeside(rewrite.path, name));
  if (file.Get() < 0) {
    in_place = exists;
    return Failed(errno);
  }
  // What cannot be written beside the file is written in place, by the rules of that way.
  const auto give_up = [&name, &in_place, exists](int error) {
    ::unlink(name.c_str());
    in_place = exists;
    return Failed(error);
  };
  // Root's copy saving another user's protocol keeps it theirs; who may not keep the owner
  // rewrites the file in place instead.
  if (exists && (::fchown(file.Get(), old.st_uid, old.st_gid) != 0 ||
                 ::fchmod(file.Get(), old.st_mode & 07777) != 0))
    return give_up(errno);
  // The bulk goes to the disk before the lock is taken, so the lock is held briefly.
  if (!WriteAll(file.Get(), rewrite.text) || !WriteAll(file.Get(), after_kept) ||
      ::fdatasync(file.Get()) != 0)
    return give_up(errno);
  // The long part done, the lock is taken: runs appended meanwhile come along, and no copy
  // appends to the old file until the new one is in its place.
  Descriptor locked(OpenLockedProtocol(rewrite.path, O_RDONLY, true));
  std::string appended;
  if ((locked.Get() < 0 && errno != ENOENT) ||
      (locked.Get() >= 0 && !ReadFrom(locked.Get(), rewrite.appended_from, appended))) {
    ::unlink(name.c_str());
    return Failed(errno);
  }
  const std::string after_appended =
      appended.empty() ? std::string() : Joined(Tail(rewrite.text, after_kept), appended);
  if (!WriteAll(file.Get(), after_appended) || ::fdatasync(file.Get()) != 0 || !file.Close() ||
      ::rename(name.c_str(), rewrite.path.c_str()) != 0)
    return give_up(errno);
  SyncFolderOf(rewrite.path);
  return {0, false, after_kept + after_appended, false};
}

// Rewrites the file where it lies, under its lock: the edits go to the kept-edits file first
// and the new length is reserved, so a failure never leaves a cut file without them.
RewriteOutcome WriteInPlace(const ProtocolRewrite& rewrite, const std::string& after_kept) {
  const std::string kept_edits =
      KeepEdits(rewrite.path, rewrite.kept_edits_fallback, rewrite.text + after_kept);
  // Without the edits kept somewhere a failure on the way would cut the file for good.
  if (kept_edits.empty()) {
    RewriteOutcome outcome = Failed(errno ? errno : EIO);
    outcome.in_place = true;
    return outcome;
  }
  const auto failed = [&kept_edits](int error, bool file_changed) {
    // The edits stay in the window; the file kept for them is needed only when the protocol
    // may be cut.
    if (!file_changed) ::unlink(kept_edits.c_str());
    RewriteOutcome outcome = Failed(error);
    outcome.in_place = true;
    return outcome;
  };
  Descriptor locked(OpenLockedProtocol(rewrite.path, O_RDWR, true));
  if (locked.Get() < 0) return failed(errno, false);
  std::string appended;
  if (!ReadFrom(locked.Get(), rewrite.appended_from, appended)) return failed(errno, false);
  const std::string after_appended =
      appended.empty() ? std::string() : Joined(Tail(rewrite.text, after_kept), appended);
  const std::string content = rewrite.text + after_kept + after_appended;
  if (const int error = ::posix_fallocate(locked.Get(), 0, static_cast<off_t>(content.size())))
    return failed(error, false);
  if (!WriteAllAt(locked.Get(), content) ||
      ::ftruncate(locked.Get(), static_cast<off_t>(content.size())) != 0 ||
      ::fdatasync(locked.Get()) != 0 || !locked.Close())
    return failed(errno, true);
  ::unlink(kept_edits.c_str());
  return {0, false, after_kept + after_appended, true};
}

}  // namespace

std::string_view BlockSeparator(std::string_view bytes) {
  if (bytes.empty()) return {};
  if (!TakeLineEnd(bytes)) return "\r\n\r\n";
  if (!TakeLineEnd(bytes)) return kLineEnd;
  return {};
}

RewriteOutcome RewriteProtocol(const ProtocolRewrite& rewrite) {
  const std::string after_kept =
      rewrite.kept.empty() ? std::string() : Joined(rewrite.text, rewrite.kept);
  bool in_place = false;
  RewriteOutcome outcome = WriteBeside(rewrite, after_kept, in_place);
  if (!in_place) return outcome;
  return WriteInPlace(rewrite, after_kept);
}

}  // namespace kronvik
