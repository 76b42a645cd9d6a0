#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/program_files.h"

namespace kronvik {

// What "--help" and "--version" tell about the program.
struct ProgramFacts {
  // The name the program was started by, without its extension: settings, data and the help
  // page are named after it.
  std::string name;
  std::string version;
  // Where the help page is looked for after the program's own folder.
  std::vector<std::string> doc_folders;

  // The facts of this build started as the program of these files.
  static ProgramFacts Of(const ProgramFiles& files);
};

// "--help" prints the switches, commands and files to out; "--version" prints the name and
// version. Either must be the first argument; both need no window or display. arguments are
// the program's arguments without the program name. Returns the exit code, or none when the
// arguments are not one of these.
std::optional<int> RunInfoCommand(const std::vector<std::string>& arguments,
                                  const ProgramFacts& facts, std::FILE* out);
// The same, with the facts gathered only when the arguments are one of these commands.
std::optional<int> RunInfoCommand(const std::vector<std::string>& arguments,
                                  const std::function<ProgramFacts()>& facts, std::FILE* out);

}  // namespace kronvik
