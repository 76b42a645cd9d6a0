#pragma once

#include <string>
#include <vector>

namespace kronvik {

// Where an installation puts the program's documentation, as the build was configured.
struct InstallLayout {
  // The documentation folder relative to the program's folder ("../share/doc/kronvik").
  std::string doc_dir_from_bin_dir;
  // The documentation folder with the install prefix ("/usr/local/share/doc/kronvik").
  std::string doc_dir;
  // The program's library folder, relative to the program's folder and in full.
  std::string lib_dir_from_bin_dir;
  std::string lib_dir;

  // The layout this program was built for.
  static InstallLayout FromBuild();

  // The folders to look for the help page in after the program's own folder: first the one
  // relative to the executable, so a tree installed under another prefix or unpacked from a
  // package still finds its help, then the configured one when that is another folder.
  std::vector<std::string> DocFolders(const std::string& executable_path) const;
  // The folders to look for a module of the program in: the program's own folder (the build
  // tree), then its library folder as seen from the program, then the configured one.
  std::vector<std::string> ModuleFolders(const std::string& executable_path) const;
};

}  // namespace kronvik
