#pragma once

#include <QString>

namespace kronvik {

// Opens the file in the desktop's text editor (else $VISUAL, else $EDITOR). The path is
// passed as one argument, never through a shell.
// Whether the editor starts is not reported.
void StartTextEditor(const QString& path);

}  // namespace kronvik
