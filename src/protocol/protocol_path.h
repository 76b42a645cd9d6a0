#pragma once

#include <QString>

namespace kronvik {

// "Protocol.txt" in program_dir when the program may write there; otherwise in data_dir,
// created when needed, since an installed program's directory is read-only.
QString DefaultProtocolPath(const QString& program_dir, const QString& data_dir);

// The default path for the program at executable_path, falling back to the user's
// application data directory.
QString DefaultProtocolPathFor(const QString& executable_path);

}  // namespace kronvik
