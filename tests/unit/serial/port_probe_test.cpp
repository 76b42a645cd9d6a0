#include "core/serial/port_probe.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kronvik {
namespace {

// A pseudo terminal gives a character device of our own; a temporary regular file
// stands for a path that is no device.
class PortProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(m_master, 0);
    ASSERT_EQ(grantpt(m_master), 0);
    ASSERT_EQ(unlockpt(m_master), 0);
    m_terminal = ptsname(m_master);
    m_file = ::testing::TempDir() + "port_probe_regular_XXXXXX";
    const int fd = mkstemp(m_file.data());
    ASSERT_GE(fd, 0);
    close(fd);
    m_pipe = m_file + ".pipe";
    ASSERT_EQ(mkfifo(m_pipe.c_str(), 0600), 0);
  }
  void TearDown() override {
    close(m_master);
    unlink(m_file.c_str());
    unlink(m_pipe.c_str());
  }

  // The lowest free descriptor number: it moves if the probe leaks one.
  static int LowestFreeDescriptor() {
    const int fd = dup(0);
    close(fd);
    return fd;
  }

  int m_master = -1;
  std::string m_terminal;
  std::string m_file;
  // A pipe without a writer: opened for reading it would wait for one.
  std::string m_pipe;
};

TEST_F(PortProbeTest, PresentIsAFreeCharacterDevice) {
  const std::map<int, std::string> paths = {{1, m_terminal}, {2, "/dev/null"},
                                            {3, m_file},     {4, "/nonexistent/ttyS3"},
                                            {5, ""},         {7, m_pipe}};
  const PortProbe probe([&](int port) {
    const auto found = paths.find(port);
    return found == paths.end() ? std::string() : found->second;
  });
  const struct {
    int port;
    bool present;
  } rows[] = {{1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.port);
    const int free_before = LowestFreeDescriptor();
    EXPECT_EQ(probe.Present(row.port), row.present);
    EXPECT_EQ(LowestFreeDescriptor(), free_before);
  }
}

TEST_F(PortProbeTest, APortHeldByAnotherProgramIsAbsent) {
  const PortProbe probe([&](int) { return m_terminal; });
  const int holder = open(m_terminal.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  const int free_before = LowestFreeDescriptor();
  EXPECT_FALSE(probe.Present(1));
  EXPECT_EQ(LowestFreeDescriptor(), free_before);
  close(holder);

  // The probe keeps no lock of its own once it has looked.
  EXPECT_TRUE(probe.Present(1));
  const int user = open(m_terminal.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(user, 0);
  EXPECT_EQ(flock(user, LOCK_EX | LOCK_NB), 0);
  close(user);
}

}  // namespace
}  // namespace kronvik
