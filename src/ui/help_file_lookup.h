#pragma once

#include <QString>
#include <QStringList>

namespace kronvik {

// Where the help page <program name>.html was looked for and what was found.
struct HelpFileLookup {
  // The first readable candidate; empty when there is none.
  QString found;
  // Every path tried, in order.
  QStringList candidates;

  // Looks beside the executable first, then in each of other_folders (where an installation
  // puts its documentation). The program name is the executable's name without extension.
  static HelpFileLookup Find(const QString& executable_path, const QStringList& other_folders);
  // Looks beside the executable, then in the documentation folders of the installation.
  static HelpFileLookup FindInstalled(const QString& executable_path);

  // "Cannot open help file "..."" naming every path tried.
  QString ErrorText() const;
};

}  // namespace kronvik
