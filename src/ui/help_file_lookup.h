#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "core/settings/program_files.h"

namespace kronvik {

// Where the program's help page was looked for and what was found.
struct HelpFileLookup {
  Q_DECLARE_TR_FUNCTIONS(HelpFileLookup)

 public:
  // The first readable candidate; empty when there is none.
  QString found;
  // Every path tried, in order.
  QStringList candidates;

  // Looks beside the program first, then in each of other_folders (where an installation puts
  // its documentation); in each folder for the page in `language` ("<name>.de.html") before
  // the English one, when a language is given.
  static HelpFileLookup Find(const ProgramFiles& files, const QStringList& other_folders,
                             const QString& language = QString());
  // Looks beside the program, then in the documentation folders of the installation, for the
  // page in the program's language (ProgramLanguage) first.
  static HelpFileLookup FindInstalled(const ProgramFiles& files);

  // "Cannot open help file "..."" naming every path tried.
  QString ErrorText() const;
};

}  // namespace kronvik
