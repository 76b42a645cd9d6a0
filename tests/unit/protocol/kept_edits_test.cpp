/*
 * Checks where KeepEdits puts text that could not be saved and which of those files FindKeptEdits
 * returns later. The fixture makes a folder with a protocol file in it and names a fallback folder
 * that does not exist yet. KeepEdits tries the protocol's folder first, then the fallback, and
 * returns the path it wrote or an empty string.
 */
#include "core/protocol/kept_edits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_files.h"
#include "support/unprivileged_files.h"

namespace kronvik {
namespace {

namespace fs = std::filesystem;

using testing_files::ReadBytes;

class KeptEditsTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(m_root / "runs");
    m_protocol = (m_root / "runs" / "Protocol.txt").string();
    m_fallback = (m_root / "data").string();
    testing_files::WriteBytes(m_protocol, "file\r\n");
  }
  void TearDown() override {
    // Gives back the write permission a test took from the folder, without which an ordinary user
    // could not delete the files in it.
    fs::permissions(m_root / "runs", fs::perms::owner_all, fs::perm_options::add);
  }

  // Must stay above m_root, which is initialized from it.
  testing_files::TempDir m_dir;
  const fs::path m_root = m_dir.Path();
  std::string m_protocol;
  std::string m_fallback;
};

TEST_F(KeptEditsTest, EachEndGetsItsOwnFileBesideTheProtocolFile) {
  const std::string first = KeepEdits(m_protocol, m_fallback, "edit 1\r\n");
  const std::string second = KeepEdits(m_protocol, m_fallback, "edit 2\r\n");
  EXPECT_EQ(first, m_protocol + ".unsaved");
  EXPECT_EQ(second, m_protocol + ".unsaved-2");
  EXPECT_EQ(ReadBytes(first), "edit 1\r\n");
  EXPECT_EQ(ReadBytes(second), "edit 2\r\n");
  EXPECT_EQ(ReadBytes(m_protocol), "file\r\n");
  EXPECT_EQ(FindKeptEdits(m_protocol, m_fallback), (std::vector<std::string>{first, second}));
}

// Root passes every permission check; a folder that takes no file needs an ordinary user.
TEST_F(KeptEditsTest, FolderThatTakesNoFileSendsThemToTheFallback) {
  // The ordinary user has to be able to create the fallback folder in here.
  fs::permissions(m_root, fs::perms::all);
  fs::permissions(m_root / "runs", fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
  std::string kept;
  {
    UnprivilegedFiles unprivileged;
    kept = KeepEdits(m_protocol, m_fallback, "edit");
  }
  EXPECT_EQ(kept, m_fallback + "/Protocol.txt.unsaved");
  EXPECT_EQ(ReadBytes(kept), "edit");
  EXPECT_EQ(FindKeptEdits(m_protocol, m_fallback), std::vector<std::string>{kept});
}

TEST_F(KeptEditsTest, NoPlaceForThemGivesNoName) {
  // Both places fail: the protocol's folder does not exist, and nothing can be created below
  // /dev/null, which is no folder.
  EXPECT_EQ(KeepEdits((m_root / "missing" / "P.txt").string(), "/dev/null/x", "edit"), "");
  EXPECT_TRUE(FindKeptEdits(m_protocol, m_fallback).empty());
}

// The protocol in the fallback folder itself: one folder, each file named once.
TEST_F(KeptEditsTest, FilesOfAProtocolInTheFallbackFolderAreNamedOnce) {
  const std::string protocol = (m_root / "runs" / "P.txt").string();
  const std::string kept = KeepEdits(protocol, (m_root / "runs").string(), "edit");
  ASSERT_EQ(kept, protocol + ".unsaved");
  EXPECT_EQ(FindKeptEdits(protocol, (m_root / "runs").string()), std::vector<std::string>{kept});
  // The same folder spelled differently must not list the file twice.
  EXPECT_EQ(FindKeptEdits(protocol, (m_root / "runs" / ".").string()),
            std::vector<std::string>{kept});
}

TEST_F(KeptEditsTest, OnlyTheirNamesAreFound) {
  // A number has to follow the dash. The 12 is found although no lower number exists, so gaps do
  // not end the search.
  for (const char* name : {"Protocol.txt.unsaved-x", "Protocol.txt.unsaved-", "Other.txt.unsaved",
                           "Protocol.txt.unsaved-12"}) {
    std::ofstream(m_root / "runs" / name) << "x";
  }
  EXPECT_EQ(FindKeptEdits(m_protocol, m_fallback),
            std::vector<std::string>{m_protocol + ".unsaved-12"});
}

}  // namespace
}  // namespace kronvik
