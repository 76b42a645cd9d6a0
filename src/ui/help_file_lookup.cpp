#include "ui/help_file_lookup.h"

#include <QDir>
#include <QFileInfo>

#include "core/window/install_layout.h"

namespace kronvik {

HelpFileLookup HelpFileLookup::Find(const QString& executable_path,
                                    const QStringList& other_folders) {
  const QFileInfo executable(executable_path);
  const QString name = executable.completeBaseName() + ".html";
  HelpFileLookup lookup;
  lookup.candidates << executable.absoluteDir().filePath(name);
  for (const QString& folder : other_folders) lookup.candidates << QDir(folder).filePath(name);
  for (const QString& candidate : lookup.candidates) {
    const QFileInfo file(candidate);
    if (file.isFile() && file.isReadable()) {
      lookup.found = candidate;
      break;
    }
  }
  return lookup;
}

HelpFileLookup HelpFileLookup::FindInstalled(const QString& executable_path) {
  QStringList folders;
  for (const std::string& folder :
       InstallLayout::FromBuild().DocFolders(executable_path.toStdString()))
    folders << QString::fromStdString(folder);
  return Find(executable_path, folders);
}

QString HelpFileLookup::ErrorText() const {
  QStringList quoted;
  for (const QString& candidate : candidates) quoted << '"' + candidate + '"';
  return "Cannot open help file " + quoted.join(" or ");
}

}  // namespace kronvik
