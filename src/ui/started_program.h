#pragma once

#include <QByteArray>
#include <QString>

#include "core/settings/program_files.h"

namespace kronvik {

// The path the program was started by, absolute but with symbolic links kept: its name names
// the settings and the help file, its folder holds the default protocol file. A link or a copy
// under another name is therefore a program of its own.
// argv0: the first argument as given to main; a bare name was found in the PATH.
// executable_path: the resolved executable, for an argv0 that tells nothing.
QString StartedProgramPath(const QByteArray& argv0, const QString& executable_path);

// The files of the program started as program_path, in the user's configuration and data
// folders.
ProgramFiles StartedProgramFiles(const QString& program_path);

}  // namespace kronvik
