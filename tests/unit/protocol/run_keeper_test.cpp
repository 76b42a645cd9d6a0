#include "core/protocol/run_keeper.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/protocol/kept_edits.h"
#include "support/temp_files.h"

namespace kronvik {
namespace {

namespace fs = std::filesystem;

using testing_files::ReadBytes;

const std::vector<std::string> kRun1 = {"START 1 = 10:00:00 = Mo. 01.06.2026", "STOP: = 1,000"};
const std::vector<std::string> kRun2 = {"START 2 = 10:05:00 = Mo. 01.06.2026", "STOP: = 2,000"};
const std::vector<std::string> kRun3 = {"START 3 = 10:09:00 = Mo. 01.06.2026", "STOP: = 3,000"};
const std::string kBlock1 = "START 1 = 10:00:00 = Mo. 01.06.2026\r\nSTOP: = 1,000\r\n\r\n";
const std::string kBlock2 = "START 2 = 10:05:00 = Mo. 01.06.2026\r\nSTOP: = 2,000\r\n\r\n";
const std::string kBlock3 = "START 3 = 10:09:00 = Mo. 01.06.2026\r\nSTOP: = 3,000\r\n\r\n";

class RunKeeperTest : public testing::Test {
 protected:
  testing_files::TempDir m_dir;
  // A protocol in a folder that is not there yet: the file takes nothing until it is made.
  const fs::path m_folder = m_dir.Path() / "runs";
  const std::string m_path = (m_folder / "Protocol.txt").string();
  const std::string m_fallback = (m_dir.Path() / "data").string();
  RunKeeper m_keeper;
};

// Runs the file does not take are kept in order and go in before the next one, once it does.
TEST_F(RunKeeperTest, KeptRunsGoInFirstOnceTheFileTakesThem) {
  const RunKeeper::Written first = m_keeper.Append(m_path, kRun1);
  EXPECT_TRUE(first.runs.empty());
  EXPECT_EQ(first.error, ENOENT);
  EXPECT_TRUE(m_keeper.Append(m_path, kRun2).runs.empty());
  EXPECT_TRUE(m_keeper.Retry(m_path).runs.empty());
  EXPECT_EQ(m_keeper.Kept(), 2);

  fs::create_directory(m_folder);
  const RunKeeper::Written written = m_keeper.Append(m_path, kRun3);
  EXPECT_EQ(written.runs, (std::vector<std::vector<std::string>>{kRun1, kRun2, kRun3}));
  EXPECT_EQ(written.error, 0);
  EXPECT_EQ(m_keeper.Kept(), 0);
  EXPECT_EQ(ReadBytes(m_path), kBlock1 + kBlock2 + kBlock3);
  EXPECT_TRUE(m_keeper.Retry(m_path).runs.empty());  // nothing left to write
}

TEST_F(RunKeeperTest, RetryWritesTheKeptRuns) {
  m_keeper.Append(m_path, kRun1);
  fs::create_directory(m_folder);
  EXPECT_EQ(m_keeper.Retry(m_path).runs, std::vector<std::vector<std::string>>{kRun1});
  EXPECT_EQ(ReadBytes(m_path), kBlock1);
}

// At the end the kept runs go beside the protocol file, added to runs rescued before, and the
// next start finds them.
TEST_F(RunKeeperTest, TheEndRescuesTheKeptRunsBesideTheProtocol) {
  fs::create_directory(m_folder);
  fs::create_directory(m_path);  // a folder where the file should be: it takes no run
  m_keeper.Append(m_path, kRun1);
  EXPECT_EQ(m_keeper.Rescue(m_path, m_fallback), m_path + ".unwritten");
  EXPECT_EQ(m_keeper.Kept(), 0);
  m_keeper.Append(m_path, kRun2);
  EXPECT_EQ(m_keeper.Rescue(m_path, m_fallback), m_path + ".unwritten");
  EXPECT_EQ(ReadBytes(m_path + ".unwritten"), kBlock1 + kBlock2);
  EXPECT_EQ(FindUnwrittenRuns(m_path, m_fallback), std::vector<std::string>{m_path + ".unwritten"});
  EXPECT_EQ(m_keeper.Rescue(m_path, m_fallback), "");  // nothing kept, no file named
}

TEST_F(RunKeeperTest, AFolderThatTakesNoFileSendsTheRescueToTheFallback) {
  m_keeper.Append(m_path, kRun1);
  const std::string rescue = m_keeper.Rescue(m_path, m_fallback);
  EXPECT_EQ(rescue, m_fallback + "/Protocol.txt.unwritten");
  EXPECT_EQ(ReadBytes(rescue), kBlock1);
  EXPECT_EQ(FindUnwrittenRuns(m_path, m_fallback), std::vector<std::string>{rescue});
}

TEST_F(RunKeeperTest, NoPlaceForTheRescueKeepsTheRuns) {
  m_keeper.Append(m_path, kRun1);
  EXPECT_EQ(m_keeper.Rescue(m_path, "/dev/null/data"), "");
  EXPECT_EQ(m_keeper.Kept(), 1);
  EXPECT_EQ(m_keeper.KeptBlocks(), kBlock1);
}

}  // namespace
}  // namespace kronvik
