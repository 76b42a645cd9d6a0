// Preloaded into a program (LD_PRELOAD), this library makes the path named by
// KRONVIK_FAKE_SERIAL behave as a serial port with modem lines for the calls a termios serial
// back end makes. The path is a device file made by FakeSerialFile::Create; the test drives the
// input lines through it (see README.md).

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>

#include <array>
#include <mutex>
#include <optional>

#include "fake_serial_file.h"

using kronvik::FakeSerialState;

// Tests look this up to know that the library is loaded.
extern "C" const int kronvik_fake_serial_loaded = 1;

namespace {

// The kernel's termios layouts behind TCGETS and TCGETS2.
struct KernelTermios {
  // The ioctl argument has this smaller layout, not the C library's termios, so it is converted
  // field by field with ToKernel and FromKernel.
  tcflag_t c_iflag, c_oflag, c_cflag, c_lflag;
  cc_t c_line;
  // The kernel keeps 19 control characters where the C library's termios has room for 32. Copying
  // a whole termios into an ioctl argument would write past the caller's buffer.
  cc_t c_cc[19];
};
struct KernelTermios2 {
  KernelTermios base;
  speed_t c_ispeed, c_ospeed;
};
// Four flag words, one line byte and 19 characters make 36 bytes, and two speeds bring it to 44.
// The size is part of the request numbers below, so another layout would stop them from matching
// what programs send.
static_assert(sizeof(KernelTermios2) == 44);

constexpr unsigned long kGetTermios2 = _IOR('T', 0x2A, KernelTermios2);
constexpr unsigned long kSetTermios2 = _IOW('T', 0x2B, KernelTermios2);
constexpr unsigned long kSetTermios2Drain = _IOW('T', 0x2C, KernelTermios2);
constexpr unsigned long kSetTermios2Flush = _IOW('T', 0x2D, KernelTermios2);
constexpr tcflag_t kOtherSpeed = 0010000;  // BOTHER
constexpr int kInputSpeedShift = 16;       // IBSHIFT

// One open descriptor of the fake device. An fd of -1 marks a free slot, and `state` is this
// descriptor's own mapping, valid until close() unmaps it, also for copies of the entry.
struct FakeFd {
  int fd = -1;
  int state_fd = -1;  // the device file; its flock is the device's lock
  FakeSerialState* state = nullptr;
  bool exclusive = false;
};

// Guards g_fds only. The mapped device state is shared with other processes, which this mutex
// cannot hold back.
std::mutex g_mutex;
std::array<FakeFd, 64> g_fds;

// Finds the definition that comes after this library in the search order, so a replaced function
// reaches the real one and not itself.
template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// An empty variable counts as unset. It is read on each call, so a test may set it after the
// library has been loaded.
const char* FakePath() {
  const char* path = getenv(kronvik::kFakeSerialVariable);
  return path != nullptr && *path != '\0' ? path : nullptr;
}

// Compares the text of the paths: another spelling of the same file, such as a relative one, goes
// to the real open.
bool IsFakePath(const char* path) {
  const char* fake = FakePath();
  return fake != nullptr && path != nullptr && strcmp(path, fake) == 0;
}

// Returns a copy so that the lock is free while the caller works; a modem-line wait may block
// without end. What a caller changes in the copy has to be written back. Testing fd >= 0 keeps a
// caller's -1 from matching a free slot.
std::optional<FakeFd> Find(int fd) {
  std::lock_guard lock(g_mutex);
  for (const FakeFd& entry : g_fds) {
    if (entry.fd == fd && fd >= 0) return entry;
  }
  return std::nullopt;
}

// Signal 0 only tests for the process. EPERM still means it exists, so ESRCH alone counts as gone,
// and a program that died in exclusive mode does not block the device for good.
bool ProcessAlive(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

int Fail(int error) {
  errno = error;
  return -1;
}

// Maps the device file, refuses a busy device, then enters a new descriptor in g_fds. Of the
// caller's flags only O_CLOEXEC has an effect. A missing device file fails with the errno of the
// system call, such as ENOENT.
int FakeOpen(int flags) {
  const int state_fd = kronvik::OpenFakeSerialFile(FakePath(), O_RDWR);
  if (state_fd < 0) return -1;
  FakeSerialState* state = kronvik::MapFakeSerial(state_fd);
  // Undoes the steps so far. The error comes in as a value and is stored last, because munmap and
  // the close may change errno.
  auto release = [&](int error) {
    if (state) munmap(state, sizeof(FakeSerialState));
    syscall(SYS_close, state_fd);
    return Fail(error);
  };
  if (!state) return release(EIO);
  // The owner may be this very process: a second open is refused even within one program while
  // exclusive mode is set.
  const pid_t exclusive = std::atomic_ref<int32_t>(state->exclusive_pid).load();
  if (std::atomic_ref<uint32_t>(state->held).load() != 0 ||
      (exclusive != 0 && ProcessAlive(exclusive))) {
    return release(EBUSY);
  }
  // A real descriptor, so that everything this library does not handle still works on it.
  const int fd =
      static_cast<int>(syscall(SYS_openat, AT_FDCWD, "/dev/null", O_RDWR | (flags & O_CLOEXEC), 0));
  if (fd < 0) return release(errno);
  std::lock_guard lock(g_mutex);
  for (FakeFd& entry : g_fds) {
    if (entry.fd < 0) {
      // Counted only once the slot is taken, so a failed open leaves open_count as it was and
      // close() can match each increment.
      entry = {fd, state_fd, state, false};
      std::atomic_ref<int32_t>(state->open_count).fetch_add(1);
      return fd;
    }
  }
  // g_mutex is held here, so this has to be the raw call: the close() below would lock it again.
  syscall(SYS_close, fd);
  return release(EMFILE);
}

// O_TMPFILE shares a bit with O_DIRECTORY, so all its bits must be compared; a plain nonzero test
// would take a directory open for one with a mode.
bool NeedsMode(int flags) { return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

// Reads the mode only when the flags call for one, since fetching an argument that was not passed
// is undefined.
mode_t ModeArgument(int flags, va_list args) {
  return NeedsMode(flags) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

void FlushInput(FakeSerialState& state) {
  std::atomic_ref<int32_t>(state.in_queue).store(0);
  std::atomic_ref<uint32_t>(state.input_flushes).fetch_add(1);
}

// Turns the speed bits into bits per second: B9600 gives 9600, while kOtherSpeed gives `other`,
// the rate held outside the flags. Codes missing from the table, B0 among them, give 0.
uint32_t SpeedOf(tcflag_t cflag, speed_t other) {
  const speed_t code = cflag & CBAUD;
  return code == kOtherSpeed ? other : kronvik::FakeSerialSpeedValue(code);
}

// For settings that bring no plain rate. With kOtherSpeed in the flags the present rate stays, so
// a line at 28800 read with tcgetattr and set again is still at 28800.
void StoreAttr(FakeSerialState& state, const termios& attr) {
  state.attr = attr;
  state.ospeed = SpeedOf(attr.c_cflag, state.ospeed);
  // The input rate has its own code 16 bits higher in the flags; 0 there means the same rate as
  // output.
  const tcflag_t input = (attr.c_cflag >> kInputSpeedShift) & CBAUD;
  state.ispeed = input == 0 ? state.ospeed : SpeedOf(input, state.ispeed);
}

void ToKernel(const termios& attr, KernelTermios& kernel) {
  kernel.c_iflag = attr.c_iflag;
  kernel.c_oflag = attr.c_oflag;
  kernel.c_cflag = attr.c_cflag;
  kernel.c_lflag = attr.c_lflag;
  kernel.c_line = attr.c_line;
  memcpy(kernel.c_cc, attr.c_cc, sizeof kernel.c_cc);
}

// Fills only the 19 characters the kernel knows, so `attr` must already hold the current settings
// for the rest. Both speed fields receive the output code from the flags.
void FromKernel(const KernelTermios& kernel, termios& attr) {
  attr.c_iflag = kernel.c_iflag;
  attr.c_oflag = kernel.c_oflag;
  attr.c_cflag = kernel.c_cflag;
  attr.c_lflag = kernel.c_lflag;
  attr.c_line = kernel.c_line;
  memcpy(attr.c_cc, kernel.c_cc, sizeof kernel.c_cc);
  attr.c_ispeed = attr.c_cflag & CBAUD;
  attr.c_ospeed = attr.c_cflag & CBAUD;
}

// Blocks until a watched input line changed after the call began; EINTR when a signal handler ran.
int WaitForLines(FakeSerialState& state, int watched) {
  // The counts are compared, not the line levels, so a line that went on and off again during the
  // wait is still noticed.
  std::array<uint32_t, 4> before{};
  for (size_t i = 0; i < before.size(); ++i) before[i] = kronvik::FakeSerialLoad(state.counts[i]);
  while (true) {
    // Must be read before the counts. SetLines raises the counts first and `changes` after them,
    // so a change that comes after the comparison makes the word differ from `seen`, and the futex
    // wait returns at once instead of missing the wake-up.
    const uint32_t seen = kronvik::FakeSerialLoad(state.changes);
    for (size_t i = 0; i < before.size(); ++i) {
      if ((watched & FakeSerialState::kInputLines[i]) != 0 &&
          kronvik::FakeSerialLoad(state.counts[i]) != before[i]) {
        return 0;
      }
    }
    // Other results, such as EAGAIN for a word that had already moved on, just lead to another
    // look at the counts.
    if (syscall(SYS_futex, &state.changes, FUTEX_WAIT, seen, nullptr, nullptr, 0) != 0 &&
        errno == EINTR) {
      return -1;
    }
  }
}

// Answers a request from the mapped state. `fake` is the caller's copy of the table entry, so a
// change to `exclusive` reaches g_fds only through ioctl().
int FakeIoctl(FakeFd& fake, unsigned long request, void* arg) {
  FakeSerialState& state = *fake.state;
  std::atomic_ref<uint32_t> lines(state.lines);
  // TIOCMIWAIT and TCFLSH carry a number in the argument itself; the other requests that use the
  // argument take it as a pointer.
  const auto value = static_cast<int>(reinterpret_cast<uintptr_t>(arg));
  switch (request) {
    case TCGETS:
      ToKernel(state.attr, *static_cast<KernelTermios*>(arg));
      return 0;
    case TCSETSF:
      FlushInput(state);
      [[fallthrough]];
    case TCSETS:
    case TCSETSW: {
      // Starting from the stored settings keeps the control characters that the kernel layout
      // leaves out.
      termios attr = state.attr;
      FromKernel(*static_cast<const KernelTermios*>(arg), attr);
      StoreAttr(state, attr);
      return 0;
    }
    case kGetTermios2: {
      auto& kernel = *static_cast<KernelTermios2*>(arg);
      ToKernel(state.attr, kernel.base);
      kernel.c_ispeed = state.ispeed;
      kernel.c_ospeed = state.ospeed;
      return 0;
    }
    case kSetTermios2Flush:
      FlushInput(state);
      [[fallthrough]];
    case kSetTermios2:
    case kSetTermios2Drain: {
      const auto& kernel = *static_cast<const KernelTermios2*>(arg);
      termios attr = state.attr;
      FromKernel(kernel.base, attr);
      state.attr = attr;
      // Unlike in StoreAttr, the caller supplies the plain rates: kOtherSpeed with c_ospeed 28800
      // sets 28800.
      state.ospeed = SpeedOf(attr.c_cflag, kernel.c_ospeed);
      const tcflag_t input = (attr.c_cflag >> kInputSpeedShift) & CBAUD;
      state.ispeed = input == 0 ? state.ospeed : SpeedOf(input, kernel.c_ispeed);
      return 0;
    }
    case TIOCMGET:
      *static_cast<int*>(arg) = static_cast<int>(lines.load());
      return 0;
    case TIOCMBIS:
      // The mask leaves the program only DTR and RTS; the input lines belong to the test.
      lines.fetch_or(*static_cast<const int*>(arg) & FakeSerialState::kOutputMask);
      return 0;
    case TIOCMBIC:
      // Masked before it is inverted, so that the bits of all other lines stay set in the operand.
      lines.fetch_and(
          ~static_cast<uint32_t>(*static_cast<const int*>(arg) & FakeSerialState::kOutputMask));
      return 0;
    case TIOCMSET: {
      const uint32_t output = *static_cast<const int*>(arg) & FakeSerialState::kOutputMask;
      // The test may change an input line between the load and the store. The exchange then fails,
      // reloads `old` and tries again, so that change is not overwritten.
      uint32_t old = lines.load();
      while (!lines.compare_exchange_weak(old, (old & ~FakeSerialState::kOutputMask) | output)) {
      }
      return 0;
    }
    case TIOCMIWAIT:
      return WaitForLines(state, value & FakeSerialState::kInputMask);
    case FIONREAD:
      *static_cast<int*>(arg) = std::atomic_ref<int32_t>(state.in_queue).load();
      return 0;
    case TIOCEXCL:
      std::atomic_ref<int32_t>(state.exclusive_pid).store(getpid());
      fake.exclusive = true;
      return 0;
    case TIOCNXCL:
      std::atomic_ref<int32_t>(state.exclusive_pid).store(0);
      fake.exclusive = false;
      return 0;
    case TCFLSH:
      if (value == TCIFLUSH || value == TCIOFLUSH) FlushInput(state);
      return 0;
    default:
      return Fail(ENOTTY);
  }
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArgument(flags, args);
  va_end(args);
  if (IsFakePath(path)) return FakeOpen(flags);
  static const auto kReal = Next<int (*)(const char*, int, ...)>("open");
  return kReal(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArgument(flags, args);
  va_end(args);
  if (IsFakePath(path)) return FakeOpen(flags);
  static const auto kReal = Next<int (*)(const char*, int, ...)>("open64");
  return kReal(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArgument(flags, args);
  va_end(args);
  // The path alone decides; `dir` plays no part for the fake device.
  if (IsFakePath(path)) return FakeOpen(flags);
  static const auto kReal = Next<int (*)(int, const char*, int, ...)>("openat");
  return kReal(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArgument(flags, args);
  va_end(args);
  if (IsFakePath(path)) return FakeOpen(flags);
  static const auto kReal = Next<int (*)(int, const char*, int, ...)>("openat64");
  return kReal(dir, path, flags, mode);
}

// The checked variants that fortified builds call.
int open_2(const char* path, int flags) {
  if (IsFakePath(path)) return FakeOpen(flags);
  static const auto kReal = Next<int (*)(const char*, int)>("__open_2");
  return kReal(path, flags);
}

int open64_2(const char* path, int flags) {
  if (IsFakePath(path)) return FakeOpen(flags);
  static const auto kReal = Next<int (*)(const char*, int)>("__open64_2");
  return kReal(path, flags);
}

int openat_2(int dir, const char* path, int flags) {
  if (IsFakePath(path)) return FakeOpen(flags);
  static const auto kReal = Next<int (*)(int, const char*, int)>("__openat_2");
  return kReal(dir, path, flags);
}

int openat64_2(int dir, const char* path, int flags) {
  if (IsFakePath(path)) return FakeOpen(flags);
  static const auto kReal = Next<int (*)(int, const char*, int)>("__openat64_2");
  return kReal(dir, path, flags);
}

int close(int fd) {
  std::optional<FakeFd> fake;
  {
    std::lock_guard lock(g_mutex);
    for (FakeFd& entry : g_fds) {
      if (entry.fd == fd && fd >= 0) {
        // The entry leaves the table before the real close gives the number back. Otherwise
        // another thread could be handed the same number while it still led to the fake device.
        fake = entry;
        entry = {};
      }
    }
  }
  if (fake) {
    FakeSerialState& state = *fake->state;
    // Only the descriptor that set exclusive mode ends it; closing another one leaves it in force.
    if (fake->exclusive) std::atomic_ref<int32_t>(state.exclusive_pid).store(0);
    // Like a tty, the last close with HUPCL drops DTR and RTS.
    if (std::atomic_ref<int32_t>(state.open_count).fetch_sub(1) == 1 &&
        (state.attr.c_cflag & HUPCL) != 0) {
      // fetch_sub returns the count before the subtraction, so 1 stands for the last open
      // descriptor.
      std::atomic_ref<uint32_t>(state.lines).fetch_and(~uint32_t{FakeSerialState::kOutputMask});
    }
    // `state` refers into this mapping and must not be used below.
    munmap(fake->state, sizeof(FakeSerialState));
    syscall(SYS_close, fake->state_fd);  // releases its lock
  }
  static const auto kReal = Next<int (*)(int)>("close");
  return kReal(fd);
}

int ioctl(int fd, unsigned long request, ...) noexcept {
  va_list args;
  va_start(args, request);
  void* arg = va_arg(args, void*);
  va_end(args);
  if (std::optional<FakeFd> fake = Find(fd)) {
    const int result = FakeIoctl(*fake, request, arg);
    if (request == TIOCEXCL || request == TIOCNXCL) {
      // FakeIoctl changed a copy. Without this, close() would not know that it has to clear
      // exclusive_pid.
      std::lock_guard lock(g_mutex);
      for (FakeFd& entry : g_fds) {
        if (entry.fd == fd) entry.exclusive = fake->exclusive;
      }
    }
    return result;
  }
  static const auto kReal = Next<int (*)(int, unsigned long, ...)>("ioctl");
  return kReal(fd, request, arg);
}

// The C library sets and reads the line with direct system calls, so these are replaced as well.
int tcgetattr(int fd, termios* attr) noexcept {
  if (std::optional<FakeFd> fake = Find(fd)) {
    *attr = fake->state->attr;
    return 0;
  }
  static const auto kReal = Next<int (*)(int, termios*)>("tcgetattr");
  return kReal(fd, attr);
}

int tcsetattr(int fd, int when, const termios* attr) noexcept {
  if (std::optional<FakeFd> fake = Find(fd)) {
    // TCSANOW and TCSADRAIN act alike, as the device state holds no pending output.
    if (when == TCSAFLUSH) FlushInput(*fake->state);
    StoreAttr(*fake->state, *attr);
    return 0;
  }
  static const auto kReal = Next<int (*)(int, int, const termios*)>("tcsetattr");
  return kReal(fd, when, attr);
}

int tcflush(int fd, int queue) noexcept {
  if (std::optional<FakeFd> fake = Find(fd)) {
    if (queue == TCIFLUSH || queue == TCIOFLUSH) FlushInput(*fake->state);
    return 0;
  }
  static const auto kReal = Next<int (*)(int, int)>("tcflush");
  return kReal(fd, queue);
}

int isatty(int fd) noexcept {
  // The descriptor is really /dev/null, which the real call would not report as a terminal.
  if (Find(fd)) return 1;
  static const auto kReal = Next<int (*)(int)>("isatty");
  return kReal(fd);
}

// The device's lock is the lock of its file, shared by every process that opens it.
int flock(int fd, int operation) noexcept {
  static const auto kReal = Next<int (*)(int, int)>("flock");
  // A lock on the descriptor itself would fall on /dev/null, which unrelated programs share. Each
  // open has its own state_fd, so two opens in one process exclude each other too.
  if (std::optional<FakeFd> fake = Find(fd)) return kReal(fake->state_fd, operation);
  return kReal(fd, operation);
}

}  // extern "C"
