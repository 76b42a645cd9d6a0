#pragma once

#include <QString>

namespace kronvik {

// "Protocol.txt" in program_dir when the program may write there; otherwise in data_dir,
// created when needed, since an installed program's directory is read-only.
QString DefaultProtocolPath(const QString& program_dir, const QString& data_dir);

// The default path of the running program, falling back to the user's application data.
QString DefaultProtocolPath();

// The file runs go to: the configured path, or the default path when that is empty.
QString ProtocolFilePath(const QString& configured);

}  // namespace kronvik
