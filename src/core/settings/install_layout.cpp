/*
 * Lists the folders where an installed program may find its help page and its modules, in the
 * order to try them. The folder worked out from the executable's path comes before the configured
 * one, and paths are compared in one normal form so that a folder is listed once.
 */
#include "core/settings/install_layout.h"

#include <filesystem>

#include "core/settings/build_settings.h"

namespace kronvik {
namespace {

// The folder's path in its shortest form and without a trailing separator.
std::string FolderName(const std::filesystem::path& folder) {
  const std::filesystem::path normal = folder.lexically_normal();
  // The path is normalised as text, without reading the disk. "/opt/bin/../doc/" becomes
  // "/opt/doc/", which has no file name, so its parent "/opt/doc" is taken.
  return (normal.has_filename() ? normal : normal.parent_path()).string();
}

// The folder relative to the executable's, then the configured one when that is another.
std::vector<std::string> InstalledFolders(const std::string& executable_path,
                                          const std::string& from_bin_dir,
                                          const std::string& full) {
  std::vector<std::string> folders{
      FolderName(std::filesystem::path(executable_path).parent_path() / from_bin_dir)};
  if (!full.empty() && FolderName(full) != folders.front()) folders.push_back(FolderName(full));
  return folders;
}

}  // namespace

InstallLayout InstallLayout::FromBuild() {
  return {build_settings::kDocDirFromBinDir, build_settings::kDocDir,
          build_settings::kLibDirFromBinDir, build_settings::kLibDir};
}

std::vector<std::string> InstallLayout::DocFolders(const std::string& executable_path) const {
  return InstalledFolders(executable_path, doc_dir_from_bin_dir, doc_dir);
}

std::vector<std::string> InstallLayout::ModuleFolders(const std::string& executable_path) const {
  std::vector<std::string> folders{
      FolderName(std::filesystem::path(executable_path).parent_path())};
  // The library folders already differ from each other, so only a match with the program's own
  // folder is dropped.
  for (std::string& folder : InstalledFolders(executable_path, lib_dir_from_bin_dir, lib_dir))
    if (folder != folders.front()) folders.push_back(std::move(folder));
  return folders;
}

}  // namespace kronvik
