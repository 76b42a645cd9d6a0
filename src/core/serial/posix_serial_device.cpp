#include "core/serial/posix_serial_device.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "core/serial/custom_baud_rate.h"

namespace kronvik {
namespace {

// Sent to the event thread to end its wait; its handler does nothing, the interruption is all.
int WakeSignal() { return SIGRTMIN + 1; }

constexpr std::chrono::milliseconds kLookBehind{5};

void InstallWakeHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the blocked ioctl must return EINTR
    sigaction(WakeSignal(), &action, nullptr);
  });
}

struct LineEvent {
  int line;         // TIOCM_*
  uint32_t event;   // kEv*
  uint32_t status;  // kMs*
};

constexpr std::array<LineEvent, 4> kLineEvents = {{
    {TIOCM_CTS, kEvCts, kMsCtsOn},
    {TIOCM_DSR, kEvDsr, kMsDsrOn},
    {TIOCM_RNG, kEvRing, kMsRingOn},
    {TIOCM_CAR, kEvRlsd, kMsRlsdOn},
}};

std::optional<speed_t> StandardSpeed(int rate) {
  static constexpr std::array<std::pair<int, speed_t>, 22> kSpeeds = {{
      {50, B50},         {75, B75},           {110, B110},       {134, B134},
      {150, B150},       {200, B200},         {300, B300},       {600, B600},
      {1200, B1200},     {1800, B1800},       {2400, B2400},     {4800, B4800},
      {9600, B9600},     {19200, B19200},     {38400, B38400},   {57600, B57600},
      {115200, B115200}, {230400, B230400},   {460800, B460800}, {500000, B500000},
      {921600, B921600}, {1000000, B1000000},
  }};
  for (const auto& [value, speed] : kSpeeds) {
    if (value == rate) return speed;
  }
  return std::nullopt;
}

tcflag_t CharacterSize(int data_bits) {
  switch (data_bits) {
    case 5:
      return CS5;
    case 6:
      return CS6;
    case 7:
      return CS7;
    default:
      return CS8;
  }
}

// Parity flags of the control modes; nullopt when the system has no mark/space parity.
std::optional<tcflag_t> ParityFlags(Parity parity) {
  switch (parity) {
    case Parity::kNone:
      return 0;
    case Parity::kOdd:
      return PARENB | PARODD;
    case Parity::kEven:
      return PARENB;
#ifdef CMSPAR
    case Parity::kMark:
      return PARENB | CMSPAR | PARODD;
    case Parity::kSpace:
      return PARENB | CMSPAR;
#endif
    default:
      return std::nullopt;
  }
}

}  // namespace

PosixSerialDevice::PosixSerialDevice(PortMap ports)
    : m_ports(std::move(ports)), m_recheck(WakeSignal()) {
  InstallWakeHandler();
}

PosixSerialDevice::~PosixSerialDevice() { Close(); }

int PosixSerialDevice::Open(const std::string& name) {
  Close();
  const std::string path = m_ports.DevicePath(name);
  if (path.empty()) return ENOENT;
  // Non-blocking, so that opening does not wait for a carrier.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  // Exclusive use: the lock refuses us to a program holding the device; TIOCEXCL refuses later
  // openers that do not lock.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  m_fd = fd;
  std::lock_guard lock(m_wait_mutex);
  m_cancelled = false;
  return 0;
}

int PosixSerialDevice::Configure(const LineSettings& settings) {
  const std::optional<tcflag_t> parity = ParityFlags(settings.parity);
  if (!parity || settings.baud_rate <= 0) return EINVAL;
  termios line{};
  if (tcgetattr(m_fd, &line) != 0) return errno;
  cfmakeraw(&line);
  line.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
#ifdef CMSPAR
  line.c_cflag &= ~CMSPAR;
#endif
  // HUPCL drops DTR when the device is closed.
  line.c_cflag |= CREAD | CLOCAL | HUPCL | CharacterSize(settings.data_bits) | *parity;
  // One and a half stop bits become two; with five data bits a UART sends one and a half.
  if (settings.stop_bits != StopBits::kOne) line.c_cflag |= CSTOPB;
  if (settings.flow_control == FlowControl::kRtsCts) line.c_cflag |= CRTSCTS;
  // Received parity is not checked.
  line.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  if (settings.flow_control == FlowControl::kXonXoff) line.c_iflag |= IXON | IXOFF;
  line.c_cc[VSTART] = 17;
  line.c_cc[VSTOP] = 19;
  // Reads return at once with what is there.
  line.c_cc[VMIN] = 0;
  line.c_cc[VTIME] = 0;
  // A rate without a B constant is programmed afterwards; B38400 stands in until then.
  const std::optional<speed_t> speed = StandardSpeed(settings.baud_rate);
  cfsetispeed(&line, speed.value_or(B38400));
  cfsetospeed(&line, speed.value_or(B38400));
  if (tcsetattr(m_fd, TCSANOW, &line) != 0) return errno;
  if (!speed) {
    if (int error = SetCustomBaudRate(m_fd, settings.baud_rate); error != 0) return error;
  }
  // The queue sizes and the XON limit have no setting here: the terminal layer keeps buffers of
  // its own size and applies its own thresholds.

  // Best effort: pseudo-terminals and some adapters have no modem-control lines.
  const int dtr = TIOCM_DTR;
  const int rts = TIOCM_RTS;
  ioctl(m_fd, settings.enable_dtr ? TIOCMBIS : TIOCMBIC, &dtr);
  ioctl(m_fd, settings.flow_control == FlowControl::kRtsCts ? TIOCMBIS : TIOCMBIC, &rts);
  m_lines = Lines().value_or(0);
  return 0;
}

void PosixSerialDevice::Close() {
  if (m_fd < 0) return;
  ioctl(m_fd, TIOCNXCL);
  ::close(m_fd);
  m_fd = -1;
}

uint32_t PosixSerialDevice::ModemStatus() {
  const int lines = Lines().value_or(0);
  uint32_t status = 0;
  for (const LineEvent& each : kLineEvents) {
    if ((lines & each.line) != 0) status |= each.status;
  }
  return status;
}

int PosixSerialDevice::InputQueueCount() {
  int count = 0;
  return ioctl(m_fd, FIONREAD, &count) == 0 ? count : 0;
}

void PosixSerialDevice::PurgeInput() { tcflush(m_fd, TCIFLUSH); }

std::optional<uint32_t> PosixSerialDevice::WaitEvent(uint32_t mask) {
  int watched = 0;
  for (const LineEvent& each : kLineEvents) {
    if ((mask & each.event) != 0) watched |= each.line;
  }
  {
    std::lock_guard lock(m_wait_mutex);
    if (m_cancelled) return std::nullopt;
    m_waiting = true;
    m_waiter = pthread_self();
  }
  sigset_t wake;
  sigemptyset(&wake);
  sigaddset(&wake, WakeSignal());
  pthread_sigmask(SIG_UNBLOCK, &wake, nullptr);

  // A change since the last wait is reported without sleeping. TIOCMIWAIT reports no mask, so the
  // lines before and after it tell which ones changed.
  std::optional<int> lines = Lines();
  bool failed = !lines;
  if (lines && ((*lines ^ m_lines) & watched) == 0) {
    // TIOCMIWAIT sees only changes after it began: one landing between the read above and
    // the wait would stay unreported until the line moved again. Right after an event, when
    // a switch still bounces, the wait is therefore looked behind once, a little later.
    if (m_look_behind) m_recheck.ArmForThisThread(kLookBehind);
    if (ioctl(m_fd, TIOCMIWAIT, watched) != 0 && errno != EINTR) failed = true;
    m_recheck.Disarm();
    m_look_behind = false;
    lines = Lines();
    failed = failed || !lines;
  }
  {
    std::lock_guard lock(m_wait_mutex);
    m_waiting = false;
    if (m_cancelled || failed) return std::nullopt;
  }
  uint32_t events = 0;
  for (const LineEvent& each : kLineEvents) {
    if (((*lines ^ m_lines) & each.line) != 0) events |= each.event;
  }
  m_lines = *lines;
  if ((events & mask) != 0) m_look_behind = true;
  return events & mask;
}

void PosixSerialDevice::CancelWait() {
  std::lock_guard lock(m_wait_mutex);
  m_cancelled = true;
  if (m_waiting) pthread_kill(m_waiter, WakeSignal());
}

std::optional<int> PosixSerialDevice::Lines() const {
  int lines = 0;
  if (ioctl(m_fd, TIOCMGET, &lines) != 0) return std::nullopt;
  return lines;
}

}  // namespace kronvik
