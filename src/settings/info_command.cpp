/*
 * Answers the two commands that only print text. OfThisProcess gathers the program's name, version
 * and help folders; RunInfoCommand takes these facts, checks the first argument and prints to the
 * given stream. Keeping the facts apart from the printing lets the output be produced for any name
 * or folder list.
 */
#include "settings/info_command.h"

#include <filesystem>
#include <system_error>

#include "shell/build_settings.h"
#include "shell/install_layout.h"

namespace kronvik {
namespace {

constexpr char kHelp[] = "--help";
constexpr char kVersion[] = "--version";

void PrintHelp(const ProgramFacts& facts, std::FILE* out) {
  // Fills all nine %s places in the text below. Adding or removing a place means changing the
  // argument list to match, as printf does not check the count at run time.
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
  // The text above ends without a line break so that each folder extends its last line, as in
  // "beside the program, else in <folder>".
  for (const std::string& folder : facts.doc_folders)
    std::fprintf(out, ", else in %s", folder.c_str());
  std::fprintf(out, "\n");
}

}  // namespace

ProgramFacts ProgramFacts::OfThisProcess(const char* argv0) {
  namespace fs = std::filesystem;
  // With an error code passed in, the path calls report a failed lookup here instead of throwing.
  std::error_code error;
  // Like the window's own naming: the real file behind any symbolic link.
  fs::path executable = fs::canonical("/proc/self/exe", error);
  // Without a readable /proc entry the name comes from argv0, made absolute against the current
  // folder; a null argv0 counts as "kronvik".
  if (error) executable = fs::absolute(argv0 ? argv0 : "kronvik", error);
  // stem() drops only the last extension, so a file called "watch.v2.bin" gives the name
  // "watch.v2".
  return {executable.stem().string(), build_settings::kVersion,
          InstallLayout::FromBuild().DocFolders(executable.string())};
}

std::optional<int> RunInfoCommand(const std::vector<std::string>& arguments,
                                  const ProgramFacts& facts, std::FILE* out) {
  // Must come first, since front() on an empty list is undefined.
  if (arguments.empty()) return std::nullopt;
  if (arguments.front() == kHelp) {
    PrintHelp(facts, out);
    return 0;
  }
  if (arguments.front() == kVersion) {
    std::fprintf(out, "Kronvik %s\n", facts.version.c_str());
    return 0;
  }
  // Later arguments are not looked at: "/A2 --help" also ends here, with no exit code and nothing
  // printed.
  return std::nullopt;
}

}  // namespace kronvik
