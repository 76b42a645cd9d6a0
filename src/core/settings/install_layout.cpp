#include "core/settings/install_layout.h"

#include <filesystem>

#include "core/settings/build_settings.h"

namespace kronvik {
namespace {

// The folder's path in its shortest form and without a trailing separator.
std::string FolderName(const std::filesystem::path& folder) {
  const std::filesystem::path normal = folder.lexically_normal();
  return (normal.has_filename() ? normal : normal.parent_path()).string();
}

}  // namespace

InstallLayout InstallLayout::FromBuild() {
  return {build_settings::kDocDirFromBinDir, build_settings::kDocDir};
}

std::vector<std::string> InstallLayout::DocFolders(const std::string& executable_path) const {
  std::vector<std::string> folders{
      FolderName(std::filesystem::path(executable_path).parent_path() / doc_dir_from_bin_dir)};
  if (!doc_dir.empty() && FolderName(doc_dir) != folders.front())
    folders.push_back(FolderName(doc_dir));
  return folders;
}

}  // namespace kronvik
