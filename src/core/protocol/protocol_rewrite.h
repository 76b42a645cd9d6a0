#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kronvik {

// What a save of the protocol window writes over the protocol file.
struct ProtocolRewrite {
  std::string path;
  // The window's text as the file's bytes.
  std::string text;
  // What others appended to the file before the save began, kept after the text.
  std::string kept;
  // Where the file ended when the save began: what lies past it now came meanwhile and is kept
  // after the rest.
  int64_t appended_from = 0;
  // Where the edits go while the file is rewritten in place, when the protocol's folder takes
  // no file.
  std::string kept_edits_fallback;
};

// How the rewrite went.
struct RewriteOutcome {
  // errno of the failure, 0 when written; with not_regular, the path holds something else.
  int error = 0;
  bool not_regular = false;
  // The bytes after the text: what others appended, each part on lines of its own after an
  // empty line.
  std::string after_text;
  // The file could not be replaced and was rewritten where it lies.
  bool in_place = false;
};

// Rewrites the protocol file for a worker thread; it may wait for the file's lock. The new file
// is written beside the old one with the old one's owner, group and mode, and put in its place
// while the lock is held, with the runs appended meanwhile: another copy of the program, which
// appends under the same lock, loses none. Where no file can be made beside it, or its owner
// cannot be kept, it is rewritten in place: the edits are kept first (as the end keeps them),
// the new length is reserved, and only then written, so a full disk never leaves a cut
// protocol. A failure leaves the file as it was.
RewriteOutcome RewriteProtocol(const ProtocolRewrite& rewrite);

// What must come between bytes and a run that follows them: nothing after an empty line (or
// nothing), else the line ends that make one.
std::string_view BlockSeparator(std::string_view bytes);

}  // namespace kronvik
