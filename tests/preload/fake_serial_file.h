#pragma once

// The state of the fake serial device, kept in the device file itself and mapped by the preloaded
// program and by the test that drives it. Files are opened with the raw system call, so the
// preloaded open does not turn them into the fake device.

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <string>

namespace kronvik {

// Names the device path the preload library turns into the fake device.
constexpr const char* kFakeSerialVariable = "KRONVIK_FAKE_SERIAL";

struct FakeSerialState {
  static constexpr uint32_t kMagic = 0x4b465352;
  // Input lines a test drives, in the order of `counts`.
  static constexpr std::array<int, 4> kInputLines = {TIOCM_CTS, TIOCM_DSR, TIOCM_RNG, TIOCM_CAR};
  static constexpr int kInputMask = TIOCM_CTS | TIOCM_DSR | TIOCM_RNG | TIOCM_CAR;
  static constexpr int kOutputMask = TIOCM_DTR | TIOCM_RTS;

  uint32_t magic = kMagic;
  uint32_t lines = 0;                // TIOCM_* bits
  uint32_t changes = 0;              // futex word: bumped after every input-line change
  std::array<uint32_t, 4> counts{};  // changes per input line
  uint32_t held = 0;                 // nonzero: another program holds the device (EBUSY)
  int32_t exclusive_pid = 0;         // process that set exclusive mode; 0: none
  int32_t open_count = 0;
  int32_t in_queue = 0;  // bytes waiting; cleared by an input flush
  uint32_t input_flushes = 0;
  uint32_t ispeed = 9600;  // bits per second
  uint32_t ospeed = 9600;
  termios attr{};  // as last set
};

inline uint32_t FakeSerialLoad(const uint32_t& word) {
  return std::atomic_ref<uint32_t>(const_cast<uint32_t&>(word)).load();
}

// Bits per second of a B<rate> constant; 0 for others.
inline uint32_t FakeSerialSpeedValue(speed_t speed) {
  static constexpr std::array<std::pair<speed_t, uint32_t>, 22> kSpeeds = {{
      {B50, 50},         {B75, 75},           {B110, 110},       {B134, 134},
      {B150, 150},       {B200, 200},         {B300, 300},       {B600, 600},
      {B1200, 1200},     {B1800, 1800},       {B2400, 2400},     {B4800, 4800},
      {B9600, 9600},     {B19200, 19200},     {B38400, 38400},   {B57600, 57600},
      {B115200, 115200}, {B230400, 230400},   {B460800, 460800}, {B500000, 500000},
      {B921600, 921600}, {B1000000, 1000000},
  }};
  for (const auto& [constant, value] : kSpeeds) {
    if (constant == speed) return value;
  }
  return 0;
}

// Maps the device file open on `fd`; nullptr when it is no fake device.
inline FakeSerialState* MapFakeSerial(int fd) {
  void* memory = mmap(nullptr, sizeof(FakeSerialState), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) return nullptr;
  auto* state = static_cast<FakeSerialState*>(memory);
  if (state->magic != FakeSerialState::kMagic) {
    munmap(memory, sizeof(FakeSerialState));
    return nullptr;
  }
  return state;
}

inline int OpenFakeSerialFile(const std::string& path, int flags) {
  return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path.c_str(), flags | O_CLOEXEC, 0644));
}

// The test's handle on a fake device file.
class FakeSerialFile {
 public:
  // Creates the device file, or resets it in place, as a fresh line at 9600 baud.
  static bool Create(const std::string& path) {
    const int fd = OpenFakeSerialFile(path, O_RDWR | O_CREAT);
    if (fd < 0) return false;
    FakeSerialState fresh;
    fresh.attr.c_iflag = ICRNL | IXON;
    fresh.attr.c_oflag = OPOST | ONLCR;
    fresh.attr.c_cflag = CS8 | CREAD | HUPCL;
    fresh.attr.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN;
    fresh.attr.c_cc[VMIN] = 1;
    fresh.attr.c_cc[VSTART] = 17;
    fresh.attr.c_cc[VSTOP] = 19;
    cfsetispeed(&fresh.attr, B9600);
    cfsetospeed(&fresh.attr, B9600);
    // Rewritten, not truncated: a program may have it mapped.
    const bool written = ftruncate(fd, sizeof fresh) == 0 &&
                         pwrite(fd, &fresh, sizeof fresh, 0) == static_cast<ssize_t>(sizeof fresh);
    close(fd);
    return written;
  }

  explicit FakeSerialFile(const std::string& path) {
    const int fd = OpenFakeSerialFile(path, O_RDWR);
    if (fd < 0) return;
    m_state = MapFakeSerial(fd);
    close(fd);
  }
  ~FakeSerialFile() {
    if (m_state) munmap(m_state, sizeof(FakeSerialState));
  }
  FakeSerialFile(const FakeSerialFile&) = delete;
  FakeSerialFile& operator=(const FakeSerialFile&) = delete;

  bool Valid() const { return m_state != nullptr; }
  const FakeSerialState& State() const { return *m_state; }

  // Sets the input lines in `mask` (TIOCM_CTS, TIOCM_DSR, TIOCM_RNG, TIOCM_CAR) to `values` in one
  // change and wakes the program's modem-line waits.
  void SetLines(int mask, int values) {
    mask &= FakeSerialState::kInputMask;
    std::atomic_ref<uint32_t> lines(m_state->lines);
    uint32_t old = lines.load();
    uint32_t now = 0;
    do {
      now = (old & ~static_cast<uint32_t>(mask)) | (static_cast<uint32_t>(values & mask));
    } while (!lines.compare_exchange_weak(old, now));
    const uint32_t changed = old ^ now;
    if (changed == 0) return;
    for (size_t i = 0; i < FakeSerialState::kInputLines.size(); ++i) {
      if ((changed & FakeSerialState::kInputLines[i]) != 0) {
        std::atomic_ref<uint32_t>(m_state->counts[i]).fetch_add(1);
      }
    }
    std::atomic_ref<uint32_t>(m_state->changes).fetch_add(1);
    syscall(SYS_futex, &m_state->changes, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
  }
  int Lines() const { return static_cast<int>(FakeSerialLoad(m_state->lines)); }
  void SetHeld(bool held) { std::atomic_ref<uint32_t>(m_state->held).store(held ? 1 : 0); }
  void SetInQueue(int count) { std::atomic_ref<int32_t>(m_state->in_queue).store(count); }
  int InQueue() const { return std::atomic_ref<int32_t>(m_state->in_queue).load(); }
  int OpenCount() const { return std::atomic_ref<int32_t>(m_state->open_count).load(); }

 private:
  FakeSerialState* m_state = nullptr;
};

}  // namespace kronvik
