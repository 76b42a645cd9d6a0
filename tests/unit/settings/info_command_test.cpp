/*
 * Checks the --version and --help answers and the program facts they are printed from. RunInfo
 * hands an argument list and fixed facts to RunInfoCommand, lets it print into a temporary stdio
 * file and returns the exit code together with the text. An absent code with empty text means that
 * the command left the arguments alone. The last test builds ProgramFacts from a symlink in a
 * temporary folder instead of fixed values.
 */
#include "core/settings/info_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/settings/install_layout.h"
#include "support/captured_output.h"
#include "support/temp_files.h"

namespace kronvik {
namespace {

using testing_files::Contents;
using testing_files::StdioFile;

// Runs the command and returns its exit code and what it printed.
std::pair<std::optional<int>, std::string> RunInfo(const std::vector<std::string>& arguments) {
  // The name differs from Kronvik, so the tests can tell text built from the facts (the usage
  // lines) from the fixed name in the version line.
  const ProgramFacts facts{"lapclock", "9.1", {"/opt/lap/share/doc/kronvik", "/usr/doc/k"}};
  const StdioFile out(std::tmpfile());
  const std::optional<int> code = RunInfoCommand(arguments, facts, out.get());
  return {code, Contents(out.get())};
}

TEST(RunInfoCommand, OtherArgumentsAreLeftToTheWindow) {
  // --help counts only as the first argument, so it is left alone behind /A2 or --export-csv.
  // "--helpx" and "-help" show that the whole word has to match.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {}, {"/A2"}, {"/A2", "--help"}, {"--helpx"}, {"-help"}, {"--export-csv", "--help"}}) {
    EXPECT_EQ(RunInfo(arguments), std::make_pair(std::optional<int>(), std::string()));
  }
}

TEST(RunInfoCommand, VersionIsTheNameAndTheVersion) {
  EXPECT_EQ(RunInfo({"--version"}),
            std::make_pair(std::optional<int>(0), std::string("Kronvik 9.1\n")));
  // Further arguments after --version change nothing in the text.
  EXPECT_EQ(RunInfo({"--version", "/A2"}).second, "Kronvik 9.1\n");
}

TEST(RunInfoCommand, HelpNamesTheSwitchesAndTheProgramsFiles) {
  const auto [code, text] = RunInfo({"--help"});
  EXPECT_EQ(code, 0);
  // The pieces are looked up one by one, so their order in the help is not tested.
  // $XDG_CONFIG_HOME is expected as written, not expanded. The last three literals join into one
  // string, whose newline pins the second folder to the end of its line.
  for (const char* expected :
       {"Usage: lapclock [/A<n>] [/D<n>] [/R<n>]", "lapclock --export-csv PROTOCOL [OUTPUT]",
        "/A<n>  fraction digits shown, 0 to 3 (default 3)", "(default 9)", "(default 100)",
        "$XDG_CONFIG_HOME/lapclock.conf", "~/.local/share/lapclock/Protocol.txt",
        "$XDG_CONFIG_HOME/lapclock.ports",
        "lapclock.html beside the program, else in /opt/lap/share/doc/kronvik, else in "
        "/usr/doc/k\n"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

// A link under another name is a program of its own, as it is for the window: its files are
// named after the link and its help page is looked for beside the link, not beside the
// executable behind it.
TEST(ProgramFacts, NamedAfterTheStartedProgramWithLinksKept) {
  namespace fs = std::filesystem;
  const testing_files::TempDir dir;
  const fs::path executable = dir.Path() / "opt" / "bin" / "kronvik";
  const fs::path link = dir.Path() / "home" / "u" / "bin" / "timer2";
  // Both parent folders have to exist before the file and the link can be created in them.
  fs::create_directories(executable.parent_path());
  fs::create_directories(link.parent_path());
  testing_files::WriteBytes(executable.string(), "");
  fs::create_symlink(executable, link);

  const ProgramFacts facts = ProgramFacts::Of({.program_path = link.string(),
                                               .name = "timer2",
                                               .config_folder = dir.Path() / "config",
                                               .data_folder = dir.Path() / "data"});
  EXPECT_EQ(facts.name, "timer2");
  EXPECT_EQ(facts.doc_folders, InstallLayout::FromBuild().DocFolders(link.string()));
  // Guards the check above: if both paths gave the same folders, it could not tell the link from
  // its target.
  EXPECT_NE(facts.doc_folders, InstallLayout::FromBuild().DocFolders(executable.string()));
}

}  // namespace
}  // namespace kronvik
