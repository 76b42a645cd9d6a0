#pragma once

namespace kronvik {

// Programs a rate that has no B<rate> constant on the open terminal `fd`, after the rest of the
// line was set. Returns 0 or errno.
int SetCustomBaudRate(int fd, int rate);

}  // namespace kronvik
