#include "core/protocol/protocol_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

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

  testing_files::TempDir m_temp;
  const fs::path m_dir = m_temp.Path();
  const std::string m_path = m_temp.File("Protocol.txt");
};

const std::vector<std::string> kRun1 = {"1. 09:15:02  START", "00:01.02,345  STOP"};
const std::vector<std::string> kRun2 = {"2. 09:20:00  START", "Lap 1 = 0,500",
                                        "Zeit \xC3\xBC 00:00.01,000  STOP"};

TEST_F(ProtocolWriterTest, RunsAreAppendedAsBlocksEndingWithAnEmptyLine) {
  EXPECT_TRUE(AppendRunToProtocol(m_path, kRun1));
  EXPECT_EQ(Bytes(), "1. 09:15:02  START\r\n00:01.02,345  STOP\r\n\r\n");
  EXPECT_TRUE(AppendRunToProtocol(m_path, kRun2));
  EXPECT_EQ(Bytes(),
            "1. 09:15:02  START\r\n00:01.02,345  STOP\r\n\r\n"
            "2. 09:20:00  START\r\nLap 1 = 0,500\r\nZeit \xC3\xBC 00:00.01,000  STOP\r\n\r\n");
}

TEST_F(ProtocolWriterTest, FileWithoutFinalLineEndIsContinued) {
  Store("edited by hand");
  EXPECT_TRUE(AppendRunToProtocol(m_path, kRun1));
  EXPECT_EQ(Bytes(), "edited by hand1. 09:15:02  START\r\n00:01.02,345  STOP\r\n\r\n");
}

TEST_F(ProtocolWriterTest, FileThatCannotBeOpenedIsLeftAloneAndTheRunDoesNotCount) {
  Store("old\r\n\r\n");
  ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(m_path.c_str(), 0444), 0);
  {
    // Root passes every permission check: a read-only file needs an ordinary user.
    UnprivilegedFiles unprivileged;
    EXPECT_FALSE(AppendRunToProtocol(m_path, kRun1));
  }
  EXPECT_EQ(Bytes(), "old\r\n\r\n");

  EXPECT_FALSE(AppendRunToProtocol((m_dir / "missing" / "Protocol.txt").string(), kRun1));
  EXPECT_FALSE(fs::exists(m_dir / "missing"));
  EXPECT_FALSE(AppendRunToProtocol("", kRun1));
}

// A device or a pipe named as the protocol file would swallow the run or block the program
// (a pipe without a reader blocks the open for good).
TEST_F(ProtocolWriterTest, OnlyARegularFileTakesARun) {
  const std::string fifo = (m_dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/null"), m_dir.string()}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(AppendRunToProtocol(path, kRun1));
  }
}

TEST_F(ProtocolWriterTest, WriteFailureDoesNotCount) {
  EXPECT_FALSE(AppendRunToProtocol("/dev/full", kRun1));
}

// A file size limit fails the write after the first bytes went out, like a disk that fills up.
TEST_F(ProtocolWriterTest, PartlyWrittenRunIsTakenBackAndDoesNotCount) {
  Store("old\r\n\r\n");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool counted = AppendRunToProtocol(m_path, kRun1);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(counted);
  EXPECT_EQ(Bytes(), "old\r\n\r\n");
}

}  // namespace
}  // namespace kronvik
