#include "ui/help_file_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace kronvik {

HelpFileLookup HelpFileLookup::Find(const ProgramFiles& files, const QStringList& other_folders) {
  const QString name = QString::fromStdString(files.HelpFileName());
  HelpFileLookup lookup;
  lookup.candidates << QDir(QString::fromStdString(files.ProgramFolder())).filePath(name);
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

HelpFileLookup HelpFileLookup::FindInstalled(const ProgramFiles& files) {
  QStringList folders;
  for (const std::string& folder : files.DocFolders()) folders << QString::fromStdString(folder);
  return Find(files, folders);
}

QString HelpFileLookup::ErrorText() const {
  QStringList quoted;
  for (const QString& candidate : candidates) quoted << '"' + candidate + '"';
  return "Cannot open help file " + quoted.join(" or ");
}

}  // namespace kronvik
