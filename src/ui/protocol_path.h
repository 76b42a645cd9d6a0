#pragma once

#include <QString>

#include "core/settings/program_files.h"

namespace kronvik {

// "Protocol.txt" in program_dir when the program may write there; otherwise in data_dir,
// created when needed, since an installed program's directory is read-only.
QString DefaultProtocolPath(const QString& program_dir, const QString& data_dir);

// The default path of the program, in its own folder, else in its data folder.
QString DefaultProtocolPathFor(const ProgramFiles& files);

// A configured protocol path as the program uses it everywhere: a relative one lies in the
// folder of the default protocol file; empty stays empty.
QString ResolvedProtocolPath(const QString& configured, const QString& default_path);

}  // namespace kronvik
