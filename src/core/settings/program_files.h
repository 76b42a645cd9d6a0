#pragma once

#include <string>
#include <vector>

namespace kronvik {

// The files of the program, named after the name it was started by: a link or a copy under
// another name is a program of its own, with its own settings, port map and help page.
struct ProgramFiles {
  // The path the program was started by, absolute, with symbolic links kept.
  std::string program_path;
  // Its file name without the extension.
  std::string name;
  // The user's configuration folder.
  std::string config_folder;
  // The program's folder among the user's data: it takes the protocol file when the program's
  // own folder takes none, and the edits kept at an end nobody answered for.
  std::string data_folder;

  // The default protocol file goes here when the folder takes it.
  std::string ProgramFolder() const;
  std::string SettingsFile() const;
  // Lines of COMn=<device>.
  std::string PortMapFile() const;
  // Looked for beside the program, then in DocFolders().
  std::string HelpFileName() const;
  // The installation's documentation folders as seen from where the program was started.
  std::vector<std::string> DocFolders() const;
};

}  // namespace kronvik
