#pragma once

#include <QString>

namespace kronvik {

// "Protocol.txt" in program_dir when the program may write there; otherwise in data_dir,
// created when needed, since an installed program's directory is read-only.
QString DefaultProtocolPath(const QString& program_dir, const QString& data_dir);

// The default path for the program at executable_path, falling back to the user's data folder.
QString DefaultProtocolPathFor(const QString& executable_path);

// The program's folder among the user's data (~/.local/share/<application name>): the place
// of the protocol file and of kept edits where the program's own folder takes no file.
QString UserDataFolder();

}  // namespace kronvik
