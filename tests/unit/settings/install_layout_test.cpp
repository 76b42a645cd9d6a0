#include "core/settings/install_layout.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

struct Row {
  std::string executable;
  std::string doc_dir;
  std::vector<std::string> folders;
};

TEST(InstallLayout, DocFoldersBesideTheProgramThenTheConfiguredOne) {
  const Row rows[] = {
      // Installed where the build meant it to go: one folder, not the same one twice.
      {"/usr/bin/kronvik", "/usr/share/doc/kronvik", {"/usr/share/doc/kronvik"}},
      {"/usr/bin/kronvik", "/usr/share/doc/kronvik/", {"/usr/share/doc/kronvik"}},
      // Unpacked or installed under another prefix.
      {"/tmp/root/usr/bin/kronvik",
       "/usr/local/share/doc/kronvik",
       {"/tmp/root/usr/share/doc/kronvik", "/usr/local/share/doc/kronvik"}},
      {"/opt/k/bin/../bin/kronvik", "", {"/opt/k/share/doc/kronvik"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.executable + " " + row.doc_dir);
    const InstallLayout layout{"../share/doc/kronvik", row.doc_dir, "", ""};
    EXPECT_EQ(layout.DocFolders(row.executable), row.folders);
  }
}

TEST(InstallLayout, ModulesBesideTheProgramThenInItsLibraryFolders) {
  const Row rows[] = {
      {"/usr/bin/kronvik",
       "/usr/lib/x86_64-linux-gnu/kronvik",
       {"/usr/bin", "/usr/lib/x86_64-linux-gnu/kronvik"}},
      // The build tree, and a tree unpacked from the package.
      {"/src/build/src/app/kronvik",
       "/usr/lib/x86_64-linux-gnu/kronvik",
       {"/src/build/src/app", "/src/build/src/lib/x86_64-linux-gnu/kronvik",
        "/usr/lib/x86_64-linux-gnu/kronvik"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.executable);
    const InstallLayout layout{"", "", "../lib/x86_64-linux-gnu/kronvik", row.doc_dir};
    EXPECT_EQ(layout.ModuleFolders(row.executable), row.folders);
  }
}

}  // namespace
}  // namespace kronvik
