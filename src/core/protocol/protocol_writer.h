#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kronvik {

// How an append went: written, or the errno of why not. EWOULDBLOCK: another copy of the
// program holds the file (a save rewrites it); nothing was written and it may be tried again.
struct AppendOutcome {
  bool written = false;
  int error = 0;
};

// Appends whole blocks of lines (runs to the protocol file, lines to the course record) to the
// file at path in one write, creating the file when needed. Copies of the program agree through
// the file's lock (flock): the append holds it while it writes, never waits for it, and writes to
// the file that is at the path once it has it (a save may have put a new one there). Only a regular
// file is written (a device or a pipe would swallow the runs); a failed write leaves the file as it
// was.
AppendOutcome AppendBlocks(const std::string& path, std::string_view blocks);

// The bytes a run's entries take in the file: each entry (UTF-8) followed by CR LF, then one
// more CR LF that ends the block.
std::string RunBlock(const std::vector<std::string>& entries);

}  // namespace kronvik
