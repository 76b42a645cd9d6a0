/*
 * Runs the POSIX serial port against a device file in a fresh temporary directory, with the
 * preloaded library answering its system calls. Each test drives the device from the outside
 * through m_device, a mapping of the same file, and checks what the port made of it or left in it.
 * The fixture creates the file and names it in the environment before a port opens it. Handler
 * calls arrive while the test thread is in ServeUntil, so a test that expects them has to serve
 * them. The last test has a separate process change and read the device.
 */
#include <dlfcn.h>
#include <sys/file.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/serial/hand_over.h"
#include "core/serial/posix_serial_device.h"
#include "core/serial/serial_errors.h"
#include "core/serial/serial_port.h"
#include "fake_serial_file.h"
#include "serial/posix_port_rig.h"

namespace kronvik {
namespace {

// The POSIX back end on the fake device of the preloaded library; the test thread serves the
// hand-overs.
class PreloadSerialTest : public testing::Test {
 protected:
  void SetUp() override {
    // Looks for a symbol of the library itself. Without the preload the port would open the device
    // file as a regular file.
    ASSERT_NE(dlsym(RTLD_DEFAULT, "kronvik_fake_serial_loaded"), nullptr)
        << "run with LD_PRELOAD=<build>/tests/preload/libkronvik_fake_serial.so";
    char dir[] = "/tmp/kronvik-fake-serial-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_dir = dir;
    m_path = m_dir + "/ttyFAKE";
    ASSERT_TRUE(FakeSerialFile::Create(m_path));
    // The library compares each opened path with this variable, so it must be set before a port
    // opens and must be spelled as in m_path.
    setenv(kFakeSerialVariable, m_path.c_str(), 1);
    m_device = std::make_unique<FakeSerialFile>(m_path);
    ASSERT_TRUE(m_device->Valid());
  }
  void TearDown() override {
    // Unmaps the device before its directory goes.
    m_device.reset();
    std::filesystem::remove_all(m_dir);
  }

  std::unique_ptr<SerialPort> MakePort() { return MakePosixPort(m_path, m_hand_over); }

  // The line as the device keeps it, read with tcgetattr through a descriptor of our own.
  termios ReadLine() {
    // Call this with the port closed: while exclusive mode is set, the open fails with EBUSY even
    // in the same process.
    const int fd = open(m_path.c_str(), O_RDWR | O_NOCTTY);
    termios line{};
    EXPECT_EQ(tcgetattr(fd, &line), 0);
    close(fd);
    return line;
  }

  HandOver m_hand_over{[] {}};
  std::string m_dir;
  std::string m_path;
  std::unique_ptr<FakeSerialFile> m_device;
};

TEST_F(PreloadSerialTest, ProgramsTheWholeLine) {
  struct Row {
    uint8_t data_bits;
    Parity parity;
    StopBits stop_bits;
    FlowControl flow;
    BaudRate rate;
    // Handed to SetCustomBaudRate in every row, and 0 where a fixed rate is chosen.
    int user;
    // The rate the device must end up with, which can differ from the one asked for: k76500 gives
    // 57600.
    uint32_t speed;
    // One and a half and two stop bits both appear as CSTOPB.
    tcflag_t control_flags;  // of CSIZE, PARENB, PARODD, CMSPAR, CSTOPB, CRTSCTS
    tcflag_t input_flags;    // of IXON, IXOFF, IXANY, INPCK
  };
  const Row rows[] = {
      // The main window's line.
      {5, Parity::kNone, StopBits::kOne, FlowControl::kNone, BaudRate::k9600, 0, 9600, CS5, 0},
      {6, Parity::kOdd, StopBits::kOneAndHalf, FlowControl::kRtsCts, BaudRate::k76500, 0, 57600,
       CS6 | PARENB | PARODD | CSTOPB | CRTSCTS, 0},
      {7, Parity::kEven, StopBits::kTwo, FlowControl::kXonXoff, BaudRate::kCustom, 19200, 19200,
       CS7 | PARENB | CSTOPB, IXON | IXOFF},
      {8, Parity::kMark, StopBits::kOne, FlowControl::kNone, BaudRate::k115200, 0, 115200,
       CS8 | PARENB | PARODD | CMSPAR, 0},
      // Rates without a B constant.
      {8, Parity::kSpace, StopBits::kOne, FlowControl::kNone, BaudRate::kCustom, 28800, 28800,
       CS8 | PARENB | CMSPAR, 0},
      {5, Parity::kNone, StopBits::kTwo, FlowControl::kNone, BaudRate::k56000, 0, 56000,
       CS5 | CSTOPB, 0},
  };
  // One port serves all rows, so each open must also clear what the row before had set, such as
  // IXON and IXOFF after the third.
  auto port = MakePort();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.speed);
    port->SetDataBits(row.data_bits);
    port->SetParity(row.parity);
    port->SetStopBits(row.stop_bits);
    port->SetFlowControl(row.flow);
    port->SetBaudRate(row.rate);
    port->SetCustomBaudRate(row.user);
    ASSERT_EQ(OpenError(*port), "");
    port->Close();
    const termios line = ReadLine();
    EXPECT_EQ(line.c_cflag & (CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS),
              row.control_flags);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | IXANY | INPCK), row.input_flags);
    EXPECT_EQ(line.c_cc[VMIN], 0);
    EXPECT_EQ(line.c_cc[VTIME], 0);
    EXPECT_EQ(line.c_cc[VSTART], 17);
    EXPECT_EQ(line.c_cc[VSTOP], 19);
    // The plain rates are the full check, because a termios code cannot name a rate like 28800.
    EXPECT_EQ(m_device->State().ospeed, row.speed);
    EXPECT_EQ(m_device->State().ispeed, row.speed);
    // A code outside the table gives 0 and is skipped.
    if (FakeSerialSpeedValue(cfgetospeed(&line)) != 0) {
      EXPECT_EQ(FakeSerialSpeedValue(cfgetospeed(&line)), row.speed);
    }
  }
}

TEST_F(PreloadSerialTest, RaisesDtrWhileOpenAndRtsForHandshake) {
  struct Row {
    bool enable_dtr;
    FlowControl flow;
    int lines;
  };
  const Row rows[] = {
      {true, FlowControl::kNone, TIOCM_DTR},
      {false, FlowControl::kNone, 0},
      {true, FlowControl::kRtsCts, TIOCM_DTR | TIOCM_RTS},
      {false, FlowControl::kXonXoff, 0},
  };
  auto port = MakePort();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lines);
    port->SetDtrEnabled(row.enable_dtr);
    port->SetFlowControl(row.flow);
    ASSERT_EQ(OpenError(*port), "");
    EXPECT_EQ(m_device->Lines() & (TIOCM_DTR | TIOCM_RTS), row.lines);
    port->Close();
    // Both lines must be off again whatever the row raised, and this also gives the next row a
    // clean start.
    EXPECT_EQ(m_device->Lines() & (TIOCM_DTR | TIOCM_RTS), 0);
  }
}

TEST_F(PreloadSerialTest, ModemLineChangesReachTheHandlers) {
  auto port = MakePort();
  std::vector<std::string> calls;
  // The status is read inside the handler, so the record shows what a handler sees at the time of
  // its call.
  auto record = [&](const char* name) {
    return [&calls, name](SerialPort& sender) {
      calls.push_back(name + std::to_string(sender.ModemStatus()));
    };
  };
  port->on_cts = record("CTS ");
  port->on_dsr = record("DSR ");
  port->on_ring = record("Ring ");
  port->on_rlsd = record("RLSD ");
  m_device->SetLines(TIOCM_CTS, TIOCM_CTS);  // before opening: not reported
  ASSERT_EQ(OpenError(*port), "");
  EXPECT_EQ(port->ModemStatus(), kMsCtsOn);
  // `count` is the total since the start, not the number of new calls: 1, then two more make 3,
  // then four more make 7.
  auto serve = [&](size_t count) { m_hand_over.ServeUntil([&] { return calls.size() >= count; }); };

  m_device->SetLines(TIOCM_DSR, TIOCM_DSR);
  serve(1);
  m_device->SetLines(TIOCM_CTS | TIOCM_DSR, 0);  // both in one change
  serve(3);
  m_device->SetLines(TIOCM_RNG | TIOCM_CAR | TIOCM_CTS | TIOCM_DSR,
                     TIOCM_RNG | TIOCM_CAR | TIOCM_CTS | TIOCM_DSR);
  serve(7);
  // The number is the status: CTS 16 and DSR 32 give 48, and all four lines give 240. Lines that
  // change together each get a call, in the order ring, CTS, DSR, RLSD, and each call already sees
  // the final status.
  EXPECT_EQ(calls, (std::vector<std::string>{"DSR 48", "CTS 0", "DSR 0", "Ring 240", "CTS 240",
                                             "DSR 240", "RLSD 240"}));
  port->Close();
}

TEST_F(PreloadSerialTest, DeviceInUseOrMissingFailsWithItsErrorCode) {
  auto port = MakePort();
  ASSERT_EQ(OpenError(*port), "");
  auto second = MakePort();
  // 16 is EBUSY. The first port's exclusive mode stops the second although both live in this
  // process.
  EXPECT_EQ(OpenError(*second), "Unable to open com port: 16");
  port->Close();

  m_device->SetHeld(true);  // another program has it in exclusive mode
  EXPECT_EQ(OpenError(*second), "Unable to open com port: 16");
  m_device->SetHeld(false);

  // This descriptor takes the lock but does not set exclusive mode, so the port gets past the open
  // and fails at the lock, with a different code.
  const int other = open(m_path.c_str(), O_RDWR | O_NOCTTY);  // another program's lock
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(OpenError(*second), "Unable to open com port: " + std::to_string(EWOULDBLOCK));
  close(other);
  EXPECT_EQ(OpenError(*second), "");
  second->Close();

  // The open now fails with ENOENT, which is 2.
  std::filesystem::remove(m_path);
  EXPECT_EQ(OpenError(*second), "Unable to open com port: 2");
}

TEST_F(PreloadSerialTest, CloseEndsTheModemWaitWhereverTheThreadIs) {
  auto port = MakePort();
  int events = 0;
  port->on_dsr = [&](SerialPort&) { ++events; };
  // Closing right after opening often signals the thread before it blocks in the wait.
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(OpenError(*port), "");
    // Toggles DSR in rounds 0, 3 and so on up to 297, which makes 100 changes.
    if (i % 3 == 0) m_device->SetLines(TIOCM_DSR, m_device->Lines() ^ TIOCM_DSR);
    port->Close();
    // A leftover pid would be that of this living process, and the next open would fail with
    // EBUSY.
    ASSERT_EQ(m_device->State().exclusive_pid, 0);
  }
  // Only an upper limit: the port may close before a change is reported, but no change may be
  // reported twice.
  EXPECT_LE(events, 100);
}

TEST_F(PreloadSerialTest, CountsAndPurgesTheReceiveQueue) {
  // Set before the open, so the count below also shows that opening does not flush the input.
  m_device->SetInQueue(5);
  auto port = MakePort();
  ASSERT_EQ(OpenError(*port), "");
  EXPECT_EQ(port->InputQueueCount(), 5);
  port->Close();  // the ending event thread purges the receive side
  EXPECT_EQ(m_device->InQueue(), 0);
}

TEST_F(PreloadSerialTest, RefusedSettingsReleaseTheDevice) {
  auto port = MakePort();
  port->SetBaudRate(BaudRate::kCustom);
  port->SetCustomBaudRate(-1);
  // 22 is EINVAL. The device is already open when the rate is refused, so the port has to undo the
  // open itself.
  EXPECT_EQ(OpenError(*port), "Unable to set com state: 22");
  EXPECT_EQ(m_device->State().exclusive_pid, 0);
  EXPECT_EQ(m_device->OpenCount(), 0);
  auto other = MakePort();
  // A second port can open only if the refused one left neither exclusive mode nor a lock behind.
  EXPECT_EQ(OpenError(*other), "");
}

// Another process drives the lines through the command-line tool, as an end-to-end test does.
TEST_F(PreloadSerialTest, CommandLineToolDrivesTheDeviceFromAnotherProcess) {
  auto port = MakePort();
  port->SetDataBits(5);
  int dsr = 0;
  port->on_dsr = [&](SerialPort& sender) { dsr = static_cast<int>(sender.ModemStatus()); };
  ASSERT_EQ(OpenError(*port), "");
  const std::string tool = KRONVIK_FAKE_SERIAL_TOOL;
  ASSERT_EQ(std::system((tool + " set " + m_path + " DSR 1").c_str()), 0);
  // The change comes from another process, so this also covers the wake-up through the shared
  // mapping.
  m_hand_over.ServeUntil([&] { return dsr != 0; });
  EXPECT_EQ(dsr, static_cast<int>(kMsDsrOn));

  std::string shown;
  FILE* output = popen((tool + " show " + m_path).c_str(), "r");
  ASSERT_NE(output, nullptr);
  char buffer[256];
  while (fgets(buffer, sizeof buffer, output) != nullptr) shown += buffer;
  ASSERT_EQ(pclose(output), 0);
  // OPENS stays 1 because the tool maps the file without going through the fake open. DATA=5 shows
  // the port's own setting, as a new device file starts with 8.
  for (const char* expected : {"DTR=1\n", "DSR=1\n", "DATA=5\n", "SPEED=9600\n", "OPENS=1\n"}) {
    EXPECT_NE(shown.find(expected), std::string::npos) << expected << " in\n" << shown;
  }
  port->Close();
}

}  // namespace
}  // namespace kronvik
