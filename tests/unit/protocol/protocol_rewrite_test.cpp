#include "core/protocol/protocol_rewrite.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "core/protocol/kept_edits.h"
#include "core/protocol/protocol_writer.h"
#include "support/temp_files.h"
#include "support/unprivileged_files.h"

namespace kronvik {
namespace {

namespace fs = std::filesystem;

using testing_files::ReadBytes;
using testing_files::WriteBytes;

const std::string kOther = RunBlock({"START 7 = 11:00:00 = Mo. 01.06.2026", "STOP: = 9,000"});

class ProtocolRewriteTest : public testing::Test {
 protected:
  ProtocolRewrite Rewrite(std::string text, std::string kept = {}) const {
    return {m_path, std::move(text), std::move(kept), static_cast<int64_t>(fs::file_size(m_path)),
            m_data};
  }

  testing_files::TempDir m_dir;
  const std::string m_path = m_dir.File("Protocol.txt");
  const std::string m_data = m_dir.File("data");
};

TEST(BlockSeparator, ARunFollowsAfterAnEmptyLine) {
  struct Row {
    const char* bytes;
    const char* separator;
  };
  for (const Row& row :
       {Row{"", ""}, Row{"x", "\r\n\r\n"}, Row{"x\r\n", "\r\n"}, Row{"x\n", "\r\n"},
        Row{"x\r", "\r\n"}, Row{"x\r\n\r\n", ""}, Row{"x\n\n", ""}, Row{"x\r\r", ""}}) {
    EXPECT_EQ(BlockSeparator(row.bytes), row.separator) << row.bytes;
  }
}

// Runs others appended before and during the save come after the text, each on lines of their
// own after an empty line: an export reads them as runs.
TEST_F(ProtocolRewriteTest, OthersRunsComeAfterTheTextOnLinesOfTheirOwn) {
  WriteBytes(m_path, "old\r\n\r\n");
  ProtocolRewrite rewrite = Rewrite("edited", kOther);
  WriteBytes(m_path, "old\r\n\r\n" + kOther + kOther);  // another one landed meanwhile
  rewrite.appended_from = static_cast<int64_t>(std::string("old\r\n\r\n" + kOther).size());
  const RewriteOutcome outcome = RewriteProtocol(rewrite);
  EXPECT_EQ(outcome.error, 0);
  EXPECT_FALSE(outcome.in_place);
  EXPECT_EQ(outcome.after_text, "\r\n\r\n" + kOther + kOther);
  EXPECT_EQ(ReadBytes(m_path), "edited\r\n\r\n" + kOther + kOther);
}

// Root's copy saving a user's protocol leaves it the user's, or the user's next run could not
// be written.
TEST_F(ProtocolRewriteTest, TheFileKeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  WriteBytes(m_path, "old");
  ASSERT_EQ(::chown(m_path.c_str(), UnprivilegedFiles::kNobody, UnprivilegedFiles::kNobody), 0);
  ASSERT_EQ(::chmod(m_path.c_str(), 0664), 0);
  EXPECT_EQ(RewriteProtocol(Rewrite("new")).error, 0);
  struct stat info {};
  ASSERT_EQ(::stat(m_path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, UnprivilegedFiles::kNobody);
  EXPECT_EQ(info.st_gid, UnprivilegedFiles::kNobody);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
  EXPECT_EQ(ReadBytes(m_path), "new");
}

// Who may write the file but not give it away rewrites it in place: the owner stays, and no
// edits file is left behind.
TEST_F(ProtocolRewriteTest, AnOwnerThatCannotBeKeptRewritesInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file of another user needs root to make";
  WriteBytes(m_path, "old old old");
  ASSERT_EQ(::chown(m_path.c_str(), 0, UnprivilegedFiles::kNobody), 0);
  ASSERT_EQ(::chmod(m_path.c_str(), 0666), 0);
  fs::permissions(m_dir.Path(), fs::perms::all);
  RewriteOutcome outcome;
  {
    UnprivilegedFiles as_user;
    outcome = RewriteProtocol(Rewrite("new"));
  }
  EXPECT_EQ(outcome.error, 0);
  EXPECT_TRUE(outcome.in_place);
  struct stat info {};
  ASSERT_EQ(::stat(m_path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(ReadBytes(m_path), "new");
  EXPECT_TRUE(FindKeptEdits(m_path, m_data).empty());
}

// A folder that takes no file and no place to keep the edits: the file is not cut on a guess.
TEST_F(ProtocolRewriteTest, NoPlaceForTheEditsLeavesTheFileAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << "read-only folders bind only ordinary users";
  WriteBytes(m_path, "old");
  ASSERT_EQ(::chmod(m_path.c_str(), 0666), 0);
  fs::permissions(m_dir.Path(),
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  ProtocolRewrite rewrite = Rewrite("new");
  rewrite.kept_edits_fallback = "/dev/null/data";
  RewriteOutcome outcome;
  {
    UnprivilegedFiles as_user;
    outcome = RewriteProtocol(rewrite);
  }
  EXPECT_NE(outcome.error, 0);
  EXPECT_EQ(ReadBytes(m_path), "old");
}

TEST_F(ProtocolRewriteTest, OnlyARegularFileIsReplaced) {
  fs::create_directory(m_path);
  const RewriteOutcome outcome = RewriteProtocol({m_path, "new", {}, 0, m_data});
  EXPECT_TRUE(outcome.not_regular);
  EXPECT_TRUE(fs::is_directory(m_path));
}

// Another copy of the program appends runs as fast as it can while this one saves again and
// again: every run ends up in the file once, whatever moment the save takes.
TEST_F(ProtocolRewriteTest, NoRunOfAnotherCopyIsLostWhileSaving) {
  constexpr int kSaves = 12;
  WriteBytes(m_path, std::string(200000, 'x') + "\r\n\r\n");
  int stop[2];
  int count[2];
  ASSERT_EQ(::pipe(stop), 0);
  ASSERT_EQ(::pipe(count), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    ::close(stop[1]);
    int run = 1;
    for (pollfd told{stop[0], POLLIN, 0}; ::poll(&told, 1, 0) == 0;) {
      if (AppendBlocks(m_path, RunBlock({"START " + std::to_string(run) + " = x"})).written) ++run;
    }
    const int runs = run - 1;
    [[maybe_unused]] auto written = ::write(count[1], &runs, sizeof runs);
    ::_exit(0);
  }
  for (int save = 0; save < kSaves; ++save) {
    // The window's text is what it read; everything after it is the other copy's.
    const std::string read = ReadBytes(m_path);
    ASSERT_EQ(RewriteProtocol({m_path, read, {}, static_cast<int64_t>(read.size()), m_data}).error,
              0);
  }
  ::close(stop[1]);
  int runs = 0;
  ASSERT_EQ(::read(count[0], &runs, sizeof runs), static_cast<ssize_t>(sizeof runs));
  ::waitpid(other, nullptr, 0);
  for (int fd : {stop[0], count[0], count[1]}) ::close(fd);
  EXPECT_GT(runs, kSaves);
  const std::string file = ReadBytes(m_path);
  for (int run = 1; run <= runs; ++run) {
    const std::string block = "START " + std::to_string(run) + " = x\r\n\r\n";
    const size_t at = file.find(block);
    ASSERT_NE(at, std::string::npos) << "run " << run << " of " << runs << " lost";
    EXPECT_EQ(file.find(block, at + 1), std::string::npos) << "run " << run << " twice";
  }
}

}  // namespace
}  // namespace kronvik
