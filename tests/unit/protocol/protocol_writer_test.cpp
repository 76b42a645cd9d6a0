#include "core/protocol/protocol_writer.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "support/temp_files.h"
#include "support/unprivileged_files.h"

namespace kronvik {
namespace {

namespace fs = std::filesystem;

class ProtocolWriterTest : public testing::Test {
 protected:
  std::string Bytes() const { return testing_files::ReadBytes(m_path); }
  void Store(const std::string& bytes) const { testing_files::WriteBytes(m_path, bytes); }
  AppendOutcome Append(const std::vector<std::string>& run) const {
    return AppendBlocks(m_path, RunBlock(run));
  }

  testing_files::TempDir m_temp;
  const fs::path m_dir = m_temp.Path();
  const std::string m_path = m_temp.File("Protocol.txt");
};

const std::vector<std::string> kRun1 = {"1. 09:15:02  START", "00:01.02,345  STOP"};
const std::vector<std::string> kRun2 = {"2. 09:20:00  START", "Lap 1 = 0,500",
                                        "Zeit \xC3\xBC 00:00.01,000  STOP"};

TEST_F(ProtocolWriterTest, RunsAreAppendedAsBlocksEndingWithAnEmptyLine) {
  EXPECT_TRUE(Append(kRun1).written);
  EXPECT_EQ(Bytes(), "1. 09:15:02  START\r\n00:01.02,345  STOP\r\n\r\n");
  EXPECT_TRUE(Append(kRun2).written);
  EXPECT_EQ(Bytes(),
            "1. 09:15:02  START\r\n00:01.02,345  STOP\r\n\r\n"
            "2. 09:20:00  START\r\nLap 1 = 0,500\r\nZeit \xC3\xBC 00:00.01,000  STOP\r\n\r\n");
}

TEST_F(ProtocolWriterTest, FileWithoutFinalLineEndIsContinued) {
  Store("edited by hand");
  EXPECT_TRUE(Append(kRun1).written);
  EXPECT_EQ(Bytes(), "edited by hand1. 09:15:02  START\r\n00:01.02,345  STOP\r\n\r\n");
}

TEST_F(ProtocolWriterTest, FileThatCannotBeOpenedIsLeftAloneWithTheReason) {
  Store("old\r\n\r\n");
  ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(m_path.c_str(), 0444), 0);
  {
    // Root passes every permission check: a read-only file needs an ordinary user.
    UnprivilegedFiles unprivileged;
    EXPECT_EQ(Append(kRun1).error, EACCES);
  }
  EXPECT_EQ(Bytes(), "old\r\n\r\n");

  EXPECT_EQ(AppendBlocks((m_dir / "missing" / "Protocol.txt").string(), RunBlock(kRun1)).error,
            ENOENT);
  EXPECT_FALSE(fs::exists(m_dir / "missing"));
  EXPECT_FALSE(AppendBlocks("", RunBlock(kRun1)).written);
}

// A device or a pipe named as the protocol file would swallow the run or block the program
// (a pipe without a reader blocks the open for good).
TEST_F(ProtocolWriterTest, OnlyARegularFileTakesARun) {
  const std::string fifo = (m_dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/null"), m_dir.string()}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(AppendBlocks(path, RunBlock(kRun1)).written);
  }
}

TEST_F(ProtocolWriterTest, WriteFailureSaysWhy) {
  EXPECT_EQ(AppendBlocks("/dev/full", RunBlock(kRun1)).error, EINVAL);  // not a regular file
}

// A file size limit fails the write after the first bytes went out, like a disk that fills up.
TEST_F(ProtocolWriterTest, PartlyWrittenRunIsTakenBack) {
  Store("old\r\n\r\n");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const AppendOutcome outcome = Append(kRun1);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.error, EFBIG);
  EXPECT_EQ(Bytes(), "old\r\n\r\n");
}

// Another copy of the program holds the file while it saves it: the append neither waits nor
// writes, and says so; once the lock is gone it writes.
TEST_F(ProtocolWriterTest, AFileAnotherCopyHoldsIsNotWaitedFor) {
  Store("old\r\n\r\n");
  int ready[2];
  int release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    const int fd = ::open(m_path.c_str(), O_RDWR);
    ::flock(fd, LOCK_EX);
    char byte = 1;
    [[maybe_unused]] auto told = ::write(ready[1], &byte, 1);
    [[maybe_unused]] auto waited = ::read(release[0], &byte, 1);
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_EQ(Append(kRun1).error, EWOULDBLOCK);
  EXPECT_EQ(Bytes(), "old\r\n\r\n");
  ASSERT_EQ(::write(release[1], &byte, 1), 1);
  ::waitpid(holder, nullptr, 0);
  EXPECT_TRUE(Append(kRun1).written);
  EXPECT_EQ(Bytes(), "old\r\n\r\n1. 09:15:02  START\r\n00:01.02,345  STOP\r\n\r\n");
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

}  // namespace
}  // namespace kronvik
