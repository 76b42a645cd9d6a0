#include "core/serial/custom_baud_rate.h"

#include <cerrno>

// The kernel's termios2 clashes with the C library's <termios.h>, so it lives alone here.
#ifdef __linux__
#include <asm/termbits.h>
#include <sys/ioctl.h>
#endif

namespace kronvik {

int SetCustomBaudRate(int fd, int rate) {
#ifdef __linux__
  termios2 line{};
  if (ioctl(fd, TCGETS2, &line) != 0) return errno;
  line.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
  line.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  line.c_ispeed = static_cast<speed_t>(rate);
  line.c_ospeed = static_cast<speed_t>(rate);
  if (ioctl(fd, TCSETS2, &line) != 0) return errno;
  return 0;
#else
  (void)fd;
  (void)rate;
  return EINVAL;
#endif
}

}  // namespace kronvik
