/*
 * Opens a secret's file, checks it and reads it whole, then splits a password file into its two
 * lines. The checks use the open descriptor and not the path, so they apply to the very file that
 * is read.
 */
#include "core/course/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kronvik {
namespace {

// Secrets are short; anything longer is no password or key file.
constexpr size_t kMaxSize = 1 << 16;

// Takes one line off the front of rest, with or without a carriage return; without a line end it
// takes all that is left, and from an empty rest an empty line.
std::string_view Line(std::string_view& rest) {
  const size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

PrivateFile ReadPrivateFile(const std::string& path, uid_t user) {
  PrivateFile file;
  // Without blocking: a pipe without a writer would hold the open for good.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    file.error = PrivateFileError::kUnreadable;
  } else if (!S_ISREG(status.st_mode) || status.st_size > static_cast<off_t>(kMaxSize)) {
    // Also the answer for a file of more than 65536 bytes.
    file.error = PrivateFileError::kNotRegular;
  } else if (status.st_uid != user) {
    file.error = PrivateFileError::kNotOwned;
  } else if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    file.error = PrivateFileError::kOpenToOthers;
  } else {
    char buffer[kMaxSize];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
      // A signal broke off the read before any data came, so it is tried again.
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        file.error = PrivateFileError::kUnreadable;
        break;
      }
      file.bytes.append(buffer, static_cast<size_t>(count));
    }
  }
  if (fd >= 0) ::close(fd);
  // A read that failed midway must not hand out part of a secret.
  if (file.error != PrivateFileError::kNone) file.bytes.clear();
  return file;
}

std::optional<Login> ParsePasswordFile(std::string_view bytes) {
  // Braces evaluate from left to right, so the first call takes the user name and the second the
  // password.
  Login login{std::string(Line(bytes)), std::string(Line(bytes))};
  if (login.user.empty() || login.password.empty()) return std::nullopt;
  return login;
}

}  // namespace kronvik
