/*
 * Derives the program's file names and folders from the stored path, name and configuration folder
 * by joining text; nothing here checks that a file exists.
 */
#include "core/settings/program_files.h"

#include <filesystem>

#include "core/settings/install_layout.h"

namespace kronvik {

std::string ProgramFiles::ProgramFolder() const {
  return std::filesystem::path(program_path).parent_path().string();
}

std::string ProgramFiles::SettingsFile() const { return config_folder + "/" + name + ".conf"; }

std::string ProgramFiles::PortMapFile() const { return config_folder + "/" + name + ".ports"; }

std::string ProgramFiles::HelpFileName() const { return name + ".html"; }

std::vector<std::string> ProgramFiles::DocFolders() const {
  // The path as started decides the first folder, so a link elsewhere gives another one.
  return InstallLayout::FromBuild().DocFolders(program_path);
}

}  // namespace kronvik
