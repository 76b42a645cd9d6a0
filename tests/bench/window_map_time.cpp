// Starts a program and prints the seconds from its start to the mapping of its first top-level
// window, as the X server reports it, and the number of shared libraries the program had loaded
// by then. Used by startup_time.py:
//   window_map_time [--resident-after <seconds>] <program> [arguments...]
// With --resident-after it also prints the program's resident memory in kB that many seconds
// after the mapping. The program is then ended with SIGTERM. Exit status 1 when no window was
// mapped within 20 s.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

namespace {

constexpr int kTimeoutMs = 20000;

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The shared libraries mapped into the process.
size_t LibraryCount(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> libraries;
  for (std::string line; std::getline(maps, line);) {
    const size_t path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos)
      libraries.insert(line.substr(path));
  }
  return libraries.size();
}

long ResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  double resident_after = -1;
  if (argc > 2 && std::strcmp(argv[1], "--resident-after") == 0) {
    resident_after = std::strtod(argv[2], nullptr);
    argv += 2;
    argc -= 2;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s [--resident-after <seconds>] program [arguments...]\n",
                 argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x) != 0) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  // Top-level windows are the root's children: their mapping is a substructure change of it.
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events));

  const double started = Now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 1;
  pollfd wait = {xcb_get_file_descriptor(x), POLLIN, 0};
  while (status != 0 && Now() - started < kTimeoutMs / 1000.0) {
    poll(&wait, 1, 100);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && status != 0) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (map->event == root && map->override_redirect == 0) {
          const double mapped = Now() - started;
          std::printf("%.4f %zu", mapped, LibraryCount(child));
          status = 0;
        }
      }
      free(event);
    }
    if (xcb_connection_has_error(x) != 0) break;
  }
  if (status == 0 && resident_after >= 0) {
    const timespec pause{
        static_cast<time_t>(resident_after),
        static_cast<long>((resident_after - static_cast<long>(resident_after)) * 1e9)};
    nanosleep(&pause, nullptr);
    std::printf(" %ld", ResidentKilobytes(child));
  }
  if (status == 0) std::printf("\n");
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  return status;
}
