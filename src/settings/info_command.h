#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kronvik {

// What "--help" and "--version" tell about the program.
struct ProgramFacts {
  // The executable's file name without its extension; settings and data are named after it.
  std::string name;
  std::string version;
  // Where the help page is looked for after the program's own folder.
  std::vector<std::string> doc_folders;

  // The facts of the running executable (argv0 when the system does not tell its path).
  static ProgramFacts OfThisProcess(const char* argv0);
};

// "--help" prints the switches, commands and files to out; "--version" prints the name and
// version. Either must be the first argument; both need no window or display. arguments are
// the program's arguments without the program name. Returns the exit code, or none when the
// arguments are not one of these.
std::optional<int> RunInfoCommand(const std::vector<std::string>& arguments,
                                  const ProgramFacts& facts, std::FILE* out);

}  // namespace kronvik
