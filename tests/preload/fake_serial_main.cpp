// Drives a fake serial device file from the command line, e.g. from a Python test:
//   kronvik_fake_serial create PATH
//   kronvik_fake_serial set PATH DSR 1 [CTS 0 ...]   input lines CTS DSR RI CD in one change;
//                                                     HELD 0|1, RXQ <bytes>
//   kronvik_fake_serial set-timed PATH DSR 1 [...]   the same, and prints when the change was
//                                                     made: CLOCK_REALTIME in nanoseconds read
//                                                     right before and right after it
//   kronvik_fake_serial get PATH NAME                prints the value of one name of `show`
//   kronvik_fake_serial show PATH                    prints NAME=VALUE lines

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

#include "fake_serial_file.h"

namespace kronvik {
namespace {

const std::map<std::string, int> kInputLines = {
    {"CTS", TIOCM_CTS}, {"DSR", TIOCM_DSR}, {"RI", TIOCM_RNG}, {"CD", TIOCM_CAR}};

std::map<std::string, std::string> Show(const FakeSerialFile& file) {
  const FakeSerialState& state = file.State();
  const int lines = file.Lines();
  const tcflag_t cflag = state.attr.c_cflag;
  const tcflag_t iflag = state.attr.c_iflag;
  auto bit = [&](int line) { return std::string((lines & line) != 0 ? "1" : "0"); };
  const char* parity = (cflag & PARENB) == 0   ? "none"
                       : (cflag & CMSPAR) != 0 ? ((cflag & PARODD) != 0 ? "mark" : "space")
                       : (cflag & PARODD) != 0 ? "odd"
                                               : "even";
  const char* flow = (cflag & CRTSCTS) != 0                       ? "rtscts"
                     : (iflag & (IXON | IXOFF)) == (IXON | IXOFF) ? "xonxoff"
                                                                  : "none";
  const int data_bits = (cflag & CSIZE) == CS5   ? 5
                        : (cflag & CSIZE) == CS6 ? 6
                        : (cflag & CSIZE) == CS7 ? 7
                                                 : 8;
  return {
      {"DTR", bit(TIOCM_DTR)},
      {"RTS", bit(TIOCM_RTS)},
      {"CTS", bit(TIOCM_CTS)},
      {"DSR", bit(TIOCM_DSR)},
      {"RI", bit(TIOCM_RNG)},
      {"CD", bit(TIOCM_CAR)},
      {"HELD", std::to_string(FakeSerialLoad(state.held))},
      {"RXQ", std::to_string(file.InQueue())},
      {"OPENS", std::to_string(file.OpenCount())},
      {"SPEED", std::to_string(state.ospeed)},
      {"DATA", std::to_string(data_bits)},
      {"PARITY", parity},
      {"STOP", (cflag & CSTOPB) != 0 ? "2" : "1"},
      {"FLOW", flow},
  };
}

int Usage() {
  std::cerr << "usage: kronvik_fake_serial create|show PATH\n"
               "       kronvik_fake_serial set|set-timed PATH NAME VALUE [NAME VALUE...]\n"
               "       kronvik_fake_serial get PATH NAME\n";
  return 2;
}

int Run(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const std::string path = argv[2];
  if (command == "create") return FakeSerialFile::Create(path) ? 0 : 1;
  FakeSerialFile file(path);
  if (!file.Valid()) {
    std::cerr << path << ": no fake serial device\n";
    return 1;
  }
  if (command == "show" && argc == 3) {
    for (const auto& [name, value] : Show(file)) std::cout << name << '=' << value << '\n';
    return 0;
  }
  if (command == "get" && argc == 4) {
    const auto values = Show(file);
    const auto found = values.find(argv[3]);
    if (found == values.end()) return Usage();
    std::cout << found->second << '\n';
    return 0;
  }
  const bool timed = command == "set-timed";
  if ((command != "set" && !timed) || argc % 2 != 1) return Usage();
  int mask = 0;
  int values = 0;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (const auto line = kInputLines.find(name); line != kInputLines.end()) {
      mask |= line->second;
      if (value != 0) values |= line->second;
    } else if (name == "HELD") {
      file.SetHeld(value != 0);
    } else if (name == "RXQ") {
      file.SetInQueue(value);
    } else {
      return Usage();
    }
  }
  // The change lies between the two reads, however long the tool waited for the processor.
  timespec before{};
  timespec after{};
  clock_gettime(CLOCK_REALTIME, &before);
  file.SetLines(mask, values);
  clock_gettime(CLOCK_REALTIME, &after);
  if (timed) {
    std::cout << int64_t{before.tv_sec} * 1000000000 + before.tv_nsec << ' '
              << int64_t{after.tv_sec} * 1000000000 + after.tv_nsec << '\n';
  }
  return 0;
}

}  // namespace
}  // namespace kronvik

int main(int argc, char** argv) { return kronvik::Run(argc, argv); }
