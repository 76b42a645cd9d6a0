#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kronvik {

// Edits of the protocol window that nobody could save because the program was ended (by a
// signal): they go to a new file beside the protocol file, never over it, and the next start
// names them.

// Writes bytes to "<protocol file>.unsaved" beside it, or "<protocol file>.unsaved-2" and so on
// when taken; where that folder takes no new file, to the same name in fallback_dir. Returns
// the path written; empty when no file could be made.
std::string KeepEdits(const std::string& protocol_path, const std::string& fallback_dir,
                      std::string_view bytes);

// The files KeepEdits may have made for this protocol file, in both folders.
std::vector<std::string> FindKeptEdits(const std::string& protocol_path,
                                       const std::string& fallback_dir);

// Runs that could not be written to the protocol file when the program ended go to
// "<protocol file>.unwritten" beside it, added to what is there, or where that folder takes no
// file, to the same name in fallback_dir; the next start names them.
std::string UnwrittenRunsPath(const std::string& protocol_path);
std::string UnwrittenRunsPathIn(const std::string& protocol_path, const std::string& folder);
std::vector<std::string> FindUnwrittenRuns(const std::string& protocol_path,
                                           const std::string& fallback_dir);

}  // namespace kronvik
