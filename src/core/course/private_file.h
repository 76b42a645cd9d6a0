#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace kronvik {

// Why a file that holds a secret is not used.
enum class PrivateFileError {
  kNone,
  kUnreadable,
  kNotRegular,
  // Another user owns it.
  kNotOwned,
  // Its group or other users may read or write it.
  kOpenToOthers,
  // A password file without a user name on its first line and a password on its second.
  kMalformed,
};

struct PrivateFile {
  std::string bytes;
  PrivateFileError error = PrivateFileError::kNone;
};

// Reads a file that holds a secret (a password, a private key): only a regular file the user
// owns and no one else may read or write, as ssh takes its keys.
PrivateFile ReadPrivateFile(const std::string& path, uid_t user);

struct Login {
  std::string user;
  std::string password;
};

// The user name on the first line, the password on the second.
std::optional<Login> ParsePasswordFile(std::string_view bytes);

}  // namespace kronvik
