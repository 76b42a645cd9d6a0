#include "core/serial/posix_serial_device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/serial/hand_over.h"
#include "core/serial/serial_errors.h"
#include "core/serial/serial_port.h"
#include "serial/posix_port_rig.h"

namespace kronvik {
namespace {

// A pseudo-terminal stands in for the device: it keeps speed, stop bits and flow control but has
// no modem lines and always reports eight data bits without parity.
class PosixSerialDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(m_master, 0);
    ASSERT_EQ(grantpt(m_master), 0);
    ASSERT_EQ(unlockpt(m_master), 0);
    m_path = ptsname(m_master);
  }
  void TearDown() override { close(m_master); }

  std::unique_ptr<SerialPort> MakePort(const std::string& path) {
    return MakePosixPort(path, m_hand_over);
  }

  HandOver m_hand_over{[] {}};
  int m_master = -1;
  std::string m_path;
};

TEST_F(PosixSerialDeviceTest, MissingDeviceFailsWithItsErrorCode) {
  auto port = MakePort("/nonexistent/ttyKRONVIK");
  EXPECT_EQ(OpenError(*port), "Unable to open com port: 2");
  EXPECT_FALSE(port->Connected());
}

TEST_F(PosixSerialDeviceTest, DeviceHeldElsewhereFailsWithThatErrorCode) {
  // Another program holding the device's lock.
  const int other = open(m_path.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  auto port = MakePort(m_path);
  EXPECT_EQ(OpenError(*port), "Unable to open com port: " + std::to_string(EWOULDBLOCK));
  close(other);
  EXPECT_EQ(OpenError(*port), "");

  // A second opener of ours: exclusive mode refuses it (EBUSY), or the lock does for a user the
  // system lets through exclusive mode.
  auto second = MakePort(m_path);
  const std::string error = OpenError(*second);
  EXPECT_TRUE(error == "Unable to open com port: " + std::to_string(EBUSY) ||
              error == "Unable to open com port: " + std::to_string(EWOULDBLOCK))
      << error;
  port->Close();
  EXPECT_EQ(OpenError(*second), "");
}

TEST_F(PosixSerialDeviceTest, ProgramsSpeedStopBitsAndFlowControl) {
  struct Row {
    BaudRate rate;
    int user;
    StopBits stop_bits;
    FlowControl flow;
    speed_t speed;
    tcflag_t control_flags;
    tcflag_t input_flags;
  };
  const Row rows[] = {
      {BaudRate::k9600, 0, StopBits::kOne, FlowControl::kNone, B9600, 0, 0},
      {BaudRate::k76500, 0, StopBits::kOneAndHalf, FlowControl::kRtsCts, B57600, CSTOPB | CRTSCTS,
       0},
      {BaudRate::kCustom, 19200, StopBits::kTwo, FlowControl::kXonXoff, B19200, CSTOPB,
       IXON | IXOFF},
      {BaudRate::k115200, 0, StopBits::kOne, FlowControl::kNone, B115200, 0, 0},
  };
  // Opened before the port: it shares the line and is not refused by exclusive mode.
  const int probe = open(m_path.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(probe, 0);
  auto port = MakePort(m_path);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.speed);
    port->SetBaudRate(row.rate);
    port->SetCustomBaudRate(row.user);
    port->SetStopBits(row.stop_bits);
    port->SetFlowControl(row.flow);
    ASSERT_EQ(OpenError(*port), "");
    termios line{};
    ASSERT_EQ(tcgetattr(probe, &line), 0);
    EXPECT_EQ(cfgetospeed(&line), row.speed);
    EXPECT_EQ(cfgetispeed(&line), row.speed);
    EXPECT_EQ(line.c_cflag & (CSTOPB | CRTSCTS), row.control_flags);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | IXANY | INPCK), row.input_flags);
    EXPECT_EQ(line.c_cflag & (CREAD | CLOCAL | HUPCL), tcflag_t{CREAD | CLOCAL | HUPCL});
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(line.c_cc[VMIN], 0);
    EXPECT_EQ(line.c_cc[VTIME], 0);
    EXPECT_EQ(line.c_cc[VSTART], 17);
    EXPECT_EQ(line.c_cc[VSTOP], 19);
  }
  close(probe);
}

TEST_F(PosixSerialDeviceTest, DeviceWithoutModemLinesOpensAndCloses) {
  auto port = MakePort(m_path);
  int events = 0;
  port->on_dsr = [&](SerialPort&) { ++events; };
  ASSERT_EQ(OpenError(*port), "");
  // Its event thread ends at once: the modem-line wait is refused.
  EXPECT_EQ(port->ModemStatus(), 0u);
  EXPECT_EQ(port->InputQueueCount(), 0);
  ASSERT_EQ(write(m_master, "abc", 3), 3);
  port->Close();
  EXPECT_FALSE(port->Connected());
  EXPECT_EQ(events, 0);
}

TEST_F(PosixSerialDeviceTest, RefusedSettingsReleaseTheDevice) {
  auto port = MakePort(m_path);
  port->SetBaudRate(BaudRate::kCustom);
  port->SetCustomBaudRate(0);
  EXPECT_EQ(OpenError(*port), "Unable to set com state: 22");
  EXPECT_FALSE(port->Connected());
  // Nothing holds the device any more.
  const int other = open(m_path.c_str(), O_RDWR | O_NOCTTY);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
  port->SetCustomBaudRate(9600);
  EXPECT_EQ(OpenError(*port), "");
}

}  // namespace
}  // namespace kronvik
