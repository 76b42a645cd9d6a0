/*
 * Answers a command line that asks only for the help or version text. RunInfoCommand returns
 * nullopt when the first argument is neither, so the caller can go on with its normal start, and 0
 * once the text is written. One overload takes finished facts; the other takes a function that
 * gathers them, and passes its result to the first.
 */
#include "core/settings/info_command.h"

#include "core/settings/build_settings.h"

namespace kronvik {
namespace {

constexpr char kHelp[] = "--help";
constexpr char kVersion[] = "--version";

// The name fills nine %s places: three usage lines, two for settings, one for the protocol, two
// for the port map and one for the help file. An edit that adds or drops a place must change the
// argument list too.
void PrintHelp(const ProgramFacts& facts, std::FILE* out) {
  const char* name = facts.name.c_str();
  std::fprintf(out,
               "Usage: %s [/A<n>] [/D<n>] [/R<n>]\n"
               "       %s --export-csv PROTOCOL [OUTPUT]\n"
               "       %s --help | --version\n"
               "\n"
               "Kronvik, a small round stopwatch that stays on top and times runs to the "
               "millisecond.\n"
               "\n"
               "Switches (one argument each, the letter in either case, as in /a2 or /R40):\n"
               "  /A<n>  fraction digits shown, 0 to 3 (default 3)\n"
               "  /D<n>  digit positions formatted, counted from the right (default 9)\n"
               "  /R<n>  corner rounding of the window in percent, 100 a circle and 0 square\n"
               "         (default 100)\n"
               "\n"
               "Commands (no window is opened):\n"
               "  --export-csv PROTOCOL [OUTPUT]  write the runs of a protocol file as CSV to\n"
               "                                  OUTPUT, or to the standard output\n"
               "  --help                          show this text\n"
               "  --version                       show the version\n"
               "\n"
               "Files:\n"
               "  settings  $XDG_CONFIG_HOME/%s.conf (normally ~/.config/%s.conf),\n"
               "            written when the program ends\n"
               "  protocol  Protocol.txt beside the program when its folder is writable, else\n"
               "            ~/.local/share/%s/Protocol.txt; the configuration panel can name\n"
               "            another file\n"
               "  port map  $XDG_CONFIG_HOME/%s.ports (normally ~/.config/%s.ports), lines of\n"
               "            COMn=<device>\n"
               "  help      %s.html beside the program",
               name, name, name, name, name, name, name, name, name);
  // The text above ends without a line break so the folders can continue its last line: two
  // folders a and b give ", else in a, else in b".
  for (const std::string& folder : facts.doc_folders)
    std::fprintf(out, ", else in %s", folder.c_str());
  std::fprintf(out, "\n");
}

// The empty check comes first because front() needs an element. The match is exact and later
// arguments are ignored, so "--help --version" prints the help.
bool IsInfoCommand(const std::vector<std::string>& arguments) {
  return !arguments.empty() && (arguments.front() == kHelp || arguments.front() == kVersion);
}

}  // namespace

ProgramFacts ProgramFacts::Of(const ProgramFiles& files) {
  return {files.name, build_settings::kVersion, files.DocFolders()};
}

std::optional<int> RunInfoCommand(const std::vector<std::string>& arguments,
                                  const ProgramFacts& facts, std::FILE* out) {
  if (!IsInfoCommand(arguments)) return std::nullopt;
  if (arguments.front() == kHelp) {
    PrintHelp(facts, out);
  } else {
    std::fprintf(out, "Kronvik %s\n", facts.version.c_str());
  }
  return 0;
}

std::optional<int> RunInfoCommand(const std::vector<std::string>& arguments,
                                  const std::function<ProgramFacts()>& facts, std::FILE* out) {
  // Checked before facts() runs, so an ordinary start does not pay for gathering them.
  if (!IsInfoCommand(arguments)) return std::nullopt;
  return RunInfoCommand(arguments, facts(), out);
}

}  // namespace kronvik
