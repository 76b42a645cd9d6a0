/*
 * Checks how login data is read from a file that must belong to its user alone. ReadPrivateFile
 * tests the kind, owner and mode of the file and returns its bytes or an error, and
 * ParsePasswordFile splits such text into user and password.
 */
#include "core/course/private_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_files.h"

namespace kronvik {
namespace {

using testing_files::TempDir;
using testing_files::WriteBytes;

constexpr char kLogin[] = "finish-1\nsecret word\n";

TEST(PrivateFile, OnlyTheOwnersOwnFileIsRead) {
  TempDir folder;
  const std::string path = folder.File("login");
  WriteBytes(path, kLogin);
  struct Row {
    mode_t mode;
    PrivateFileError error;
  };
  const Row rows[] = {
      {0600, PrivateFileError::kNone},         {0400, PrivateFileError::kNone},
      {0640, PrivateFileError::kOpenToOthers}, {0604, PrivateFileError::kOpenToOthers},
      {0620, PrivateFileError::kOpenToOthers},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
    const PrivateFile file = ReadPrivateFile(path, ::geteuid());
    EXPECT_EQ(file.error, row.error);
    // A refused file must hand out no bytes along with its error.
    EXPECT_EQ(file.bytes, row.error == PrivateFileError::kNone ? kLogin : "");
  }
  ::chmod(path.c_str(), 0600);
  // Asking for a different owner id avoids chown, which needs privileges. The mode is back at
  // 0600, so ownership is the sole reason left to refuse.
  EXPECT_EQ(ReadPrivateFile(path, ::geteuid() + 1).error, PrivateFileError::kNotOwned);
  EXPECT_EQ(ReadPrivateFile(folder.File("none"), ::geteuid()).error, PrivateFileError::kUnreadable);
  EXPECT_EQ(ReadPrivateFile(folder.Path().string(), ::geteuid()).error,
            PrivateFileError::kNotRegular);
}

TEST(PrivateFile, APasswordFileHoldsTheUserAndThePassword) {
  const std::optional<Login> login = ParsePasswordFile("finish-1\r\nsecret word\r\n");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->user, "finish-1");
  EXPECT_EQ(login->password, "secret word");
  // One line gives no password, and an empty first line gives no user; neither makes a login.
  EXPECT_FALSE(ParsePasswordFile("finish-1\n"));
  EXPECT_FALSE(ParsePasswordFile("\nsecret\n"));
}

}  // namespace
}  // namespace kronvik
