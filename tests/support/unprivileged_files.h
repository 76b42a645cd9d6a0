#pragma once

#include <unistd.h>

#include <tuple>

namespace kronvik {

// File permissions only bind a process that is not root. Under root (a container, CI) the
// process's file accesses, on every thread (the program writes files on worker threads), run as
// the user "nobody" while the object lives; otherwise it does nothing. Folders the test uses
// must be reachable by others (mode 0755 or 0555).
class UnprivilegedFiles {
 public:
  static constexpr uid_t kNobody = 65534;

  UnprivilegedFiles() {
    if (geteuid() != 0) return;
    m_active = true;
    // The C library applies these to every thread of the process.
    std::ignore = setegid(kNobody);
    std::ignore = seteuid(kNobody);
  }
  ~UnprivilegedFiles() {
    if (!m_active) return;
    std::ignore = seteuid(0);
    std::ignore = setegid(0);
  }
  UnprivilegedFiles(const UnprivilegedFiles&) = delete;
  UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;

 private:
  bool m_active = false;
};

}  // namespace kronvik
