#pragma once

#include <QString>
#include <QStringList>

#include "core/settings/program_files.h"

namespace kronvik {

// Where the program's help page was looked for and what was found.
struct HelpFileLookup {
  // The first readable candidate; empty when there is none.
  QString found;
  // Every path tried, in order.
  QStringList candidates;

  // Looks beside the program first, then in each of other_folders (where an installation puts
  // its documentation).
  static HelpFileLookup Find(const ProgramFiles& files, const QStringList& other_folders);
  // Looks beside the program, then in the documentation folders of the installation.
  static HelpFileLookup FindInstalled(const ProgramFiles& files);

  // "Cannot open help file "..."" naming every path tried.
  QString ErrorText() const;
};

}  // namespace kronvik
