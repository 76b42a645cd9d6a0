#include "core/settings/program_files.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

// The names are an interface of their own: users and packagers look for these files.
TEST(ProgramFiles, EveryFileIsNamedAfterTheProgram) {
  const ProgramFiles files{.program_path = "/home/u/bin/timer2",
                           .name = "timer2",
                           .config_folder = "/home/u/.config",
                           .data_folder = "/home/u/.local/share/timer2"};
  EXPECT_EQ(files.ProgramFolder(), "/home/u/bin");
  EXPECT_EQ(files.SettingsFile(), "/home/u/.config/timer2.conf");
  EXPECT_EQ(files.PortMapFile(), "/home/u/.config/timer2.ports");
  EXPECT_EQ(files.HelpFileName(), "timer2.html");
}

}  // namespace
}  // namespace kronvik
