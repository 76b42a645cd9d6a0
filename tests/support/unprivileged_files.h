#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace kronvik {

// File permissions only bind a process that is not root. Under root (a container, CI) this
// thread's file accesses run as the user "nobody" while the object lives; otherwise it does
// nothing. Folders the test uses must be reachable by others (mode 0755 or 0555).
class UnprivilegedFiles {
 public:
  static constexpr uid_t kNobody = 65534;

  UnprivilegedFiles() {
    if (geteuid() != 0) return;
    m_active = true;
    setfsgid(kNobody);
    setfsuid(kNobody);
  }
  ~UnprivilegedFiles() {
    if (!m_active) return;
    setfsuid(0);
    setfsgid(0);
  }
  UnprivilegedFiles(const UnprivilegedFiles&) = delete;
  UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;

 private:
  bool m_active = false;
};

}  // namespace kronvik
