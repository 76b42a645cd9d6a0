#include "settings/info_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace kronvik {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Runs the command and returns its exit code and what it printed.
std::pair<std::optional<int>, std::string> RunInfo(const std::vector<std::string>& arguments) {
  const ProgramFacts facts{"lapclock", "9.1", {"/opt/lap/share/doc/kronvik", "/usr/doc/k"}};
  std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
  const std::optional<int> code = RunInfoCommand(arguments, facts, out.get());
  std::fflush(out.get());
  std::rewind(out.get());
  std::string text;
  for (int c; (c = std::fgetc(out.get())) != EOF;) text += static_cast<char>(c);
  return {code, text};
}

TEST(RunInfoCommand, OtherArgumentsAreLeftToTheWindow) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {}, {"/A2"}, {"/A2", "--help"}, {"--helpx"}, {"-help"}, {"--export-csv", "--help"}}) {
    EXPECT_EQ(RunInfo(arguments), std::make_pair(std::optional<int>(), std::string()));
  }
}

TEST(RunInfoCommand, VersionIsTheNameAndTheVersion) {
  EXPECT_EQ(RunInfo({"--version"}),
            std::make_pair(std::optional<int>(0), std::string("Kronvik 9.1\n")));
  EXPECT_EQ(RunInfo({"--version", "/A2"}).second, "Kronvik 9.1\n");
}

TEST(RunInfoCommand, HelpNamesTheSwitchesAndTheProgramsFiles) {
  const auto [code, text] = RunInfo({"--help"});
  EXPECT_EQ(code, 0);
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

}  // namespace
}  // namespace kronvik
