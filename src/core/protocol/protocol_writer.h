#pragma once

#include <string>
#include <vector>

namespace kronvik {

// Appends one finished run to the protocol file at path, creating the file when needed:
// each entry as given (UTF-8 bytes) followed by CR LF, then one more CR LF that ends the block.
// Returns whether the run counts: false when the file could not be opened, written or closed,
// and when the path names anything but a regular file (a device, a pipe, a folder).
// A failed write leaves the file as it was before the call.
bool AppendRunToProtocol(const std::string& path, const std::vector<std::string>& entries);

// The bytes AppendRunToProtocol adds for entries.
std::string RunBlock(const std::vector<std::string>& entries);

}  // namespace kronvik
