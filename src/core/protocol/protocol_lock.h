#pragma once

#include <string>

namespace kronvik {

// Opens the protocol file at path with flags (open(2), O_CREAT makes it with mode 0666 less the
// umask) and takes its lock (flock), through which copies of the program agree on the file:
// waiting for it when wait, else failing with EWOULDBLOCK while another copy holds it. With the
// lock it checks that the descriptor is still the file at the path (a save may have put a new
// file there) and opens that one. Only a regular file is opened, without blocking on anything
// else (EINVAL). Returns the descriptor, which holds the lock until it is closed, or -1 with
// errno.
int OpenLockedProtocol(const std::string& path, int flags, bool wait);

}  // namespace kronvik
