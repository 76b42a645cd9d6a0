/*
 * Find first lists every candidate path and then probes them in order, stopping at the first
 * readable file. When none is found, the full list is still there for ErrorText to name in its
 * message.
 */
#include "ui/help_file_lookup.h"

#include <QDir>
#include <QFileInfo>

#include "ui/program_translations.h"

namespace kronvik {

HelpFileLookup HelpFileLookup::Find(const ProgramFiles& files, const QStringList& other_folders,
                                    const QString& language) {
  QStringList names{QString::fromStdString(files.HelpFileName())};
  // "kronvik.html" in German is "kronvik.de.html".
  if (!language.isEmpty())
    names.prepend(QString::fromStdString(files.name) + '.' + language + ".html");
  HelpFileLookup lookup;
  // Folders form the outer loop, so an English page beside the program wins over a translated one
  // in a later folder.
  for (const QString& folder :
       QStringList{QString::fromStdString(files.ProgramFolder())} + other_folders)
    for (const QString& page : names) lookup.candidates << QDir(folder).filePath(page);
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
  return Find(files, folders, ProgramLanguage());
}

QString HelpFileLookup::ErrorText() const {
  QString paths;
  for (const QString& candidate : candidates) {
    const QString quoted = '"' + candidate + '"';
    // Three candidates a, b and c become "a" or "b" or "c". Both values go into one arg call, so a
    // "%2" inside a path is not taken for a placeholder.
    paths = paths.isEmpty() ? quoted : tr("%1 or %2").arg(paths, quoted);
  }
  return tr("Cannot open help file %1").arg(paths);
}

}  // namespace kronvik
