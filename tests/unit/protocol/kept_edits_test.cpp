#include "protocol/kept_edits.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kronvik {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class KeptEditsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kronvik-kept-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    fs::create_directory(m_root / "runs");
    m_protocol = (m_root / "runs" / "Protocol.txt").string();
    m_fallback = (m_root / "data").string();
    std::ofstream(m_protocol, std::ios::binary) << "file\r\n";
  }
  void TearDown() override {
    fs::permissions(m_root / "runs", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(m_root);
  }

  fs::path m_root;
  std::string m_protocol;
  std::string m_fallback;
};

TEST_F(KeptEditsTest, EachEndGetsItsOwnFileBesideTheProtocolFile) {
  const std::string first = KeepEdits(m_protocol, m_fallback, "edit 1\r\n");
  const std::string second = KeepEdits(m_protocol, m_fallback, "edit 2\r\n");
  EXPECT_EQ(first, m_protocol + ".unsaved");
  EXPECT_EQ(second, m_protocol + ".unsaved-2");
  EXPECT_EQ(Bytes(first), "edit 1\r\n");
  EXPECT_EQ(Bytes(second), "edit 2\r\n");
  EXPECT_EQ(Bytes(m_protocol), "file\r\n");
  EXPECT_EQ(FindKeptEdits(m_protocol, m_fallback), (std::vector<std::string>{first, second}));
}

// Root passes every permission check; a folder that takes no file needs an ordinary user.
TEST_F(KeptEditsTest, FolderThatTakesNoFileSendsThemToTheFallback) {
  fs::permissions(m_root, fs::perms::all);
  fs::permissions(m_root / "runs", fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
  std::string kept;
  if (::geteuid() == 0) {
    ASSERT_EQ(::seteuid(65534), 0);
    kept = KeepEdits(m_protocol, m_fallback, "edit");
    ASSERT_EQ(::seteuid(0), 0);
  } else {
    kept = KeepEdits(m_protocol, m_fallback, "edit");
  }
  EXPECT_EQ(kept, m_fallback + "/Protocol.txt.unsaved");
  EXPECT_EQ(Bytes(kept), "edit");
  EXPECT_EQ(FindKeptEdits(m_protocol, m_fallback), std::vector<std::string>{kept});
}

TEST_F(KeptEditsTest, NoPlaceForThemGivesNoName) {
  EXPECT_EQ(KeepEdits((m_root / "missing" / "P.txt").string(), "/dev/null/x", "edit"), "");
  EXPECT_TRUE(FindKeptEdits(m_protocol, m_fallback).empty());
}

TEST_F(KeptEditsTest, OnlyTheirNamesAreFound) {
  for (const char* name : {"Protocol.txt.unsaved-x", "Protocol.txt.unsaved-", "Other.txt.unsaved",
                           "Protocol.txt.unsaved-12"}) {
    std::ofstream(m_root / "runs" / name) << "x";
  }
  EXPECT_EQ(FindKeptEdits(m_protocol, m_fallback),
            std::vector<std::string>{m_protocol + ".unsaved-12"});
}

}  // namespace
}  // namespace kronvik
