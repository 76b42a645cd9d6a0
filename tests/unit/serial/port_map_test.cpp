/*
 * Checks how a COM name becomes a device path: from a map line if one names it, otherwise from the
 * port number. Maps come from text or from a file, and a missing file acts as an empty map.
 */
#include "core/serial/port_map.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace kronvik {
namespace {

// The default counts from zero, so COM12 gives ttyS11. Numbers run from 1 to 255; other names give
// an empty path.
TEST(PortMap, ComNumbersDefaultToTheOnBoardPorts) {
  const PortMap none;
  EXPECT_EQ(none.DevicePath("COM1"), "/dev/ttyS0");
  EXPECT_EQ(none.DevicePath("COM12"), "/dev/ttyS11");
  EXPECT_EQ(none.DevicePath("COM255"), "/dev/ttyS254");
  for (const char* name : {"COM0", "COM256", "COM", "COM1x", "COM-1", "LPT1", ""}) {
    EXPECT_EQ(none.DevicePath(name), "") << name;
  }
}

TEST(PortMap, MapLinesNameOtherDevices) {
  // Names match in either case, blanks around name and path are trimmed, and the last line for a
  // port wins. Lines with no path, no equals sign or a leading # leave the default: COM6 stays
  // ttyS5.
  const PortMap map = PortMap::Parse(
      "# USB adapters\n"
      "COM3=/dev/ttyUSB0\n"
      "\n"
      "  com4 =  /dev/serial/by-id/usb-FTDI_FT232R-if00-port0 \r\n"
      "COM5=/dev/ttyACM0\n"
      "COM5=/dev/ttyACM1\n"
      "COM6=\n"
      "COM7 /dev/ttyUSB7\n"
      "COM0=/dev/ttyUSB9\n"
      "#COM8=/dev/ttyUSB8\n"
      "COM9=/dev/tty USB");
  EXPECT_EQ(map.DevicePath("COM3"), "/dev/ttyUSB0");
  EXPECT_EQ(map.DevicePath("COM4"), "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
  EXPECT_EQ(map.DevicePath("COM5"), "/dev/ttyACM1");
  EXPECT_EQ(map.DevicePath("COM6"), "/dev/ttyS5");
  EXPECT_EQ(map.DevicePath("COM7"), "/dev/ttyS6");
  EXPECT_EQ(map.DevicePath("COM8"), "/dev/ttyS7");
  // A blank inside the path is kept, and the last line needs no line end.
  EXPECT_EQ(map.DevicePath("COM9"), "/dev/tty USB");
  // A map line cannot bring in a number outside the range.
  EXPECT_EQ(map.DevicePath("COM0"), "");
}

TEST(PortMap, LoadsAFileAndToleratesAMissingOne) {
  const std::string path = testing::TempDir() + "kronvik_port_map_test.ports";
  std::ofstream(path) << "COM2=/dev/ttyUSB1\n";
  EXPECT_EQ(PortMap::Load(path).DevicePath("COM2"), "/dev/ttyUSB1");
  std::remove(path.c_str());
  EXPECT_EQ(PortMap::Load(path).DevicePath("COM2"), "/dev/ttyS1");
}

}  // namespace
}  // namespace kronvik
