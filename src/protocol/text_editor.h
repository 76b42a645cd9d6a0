#pragma once

#include <QString>

namespace kronvik {

// Opens the file in the user's text editor ($VISUAL, else $EDITOR, else the desktop's
// handler for the file). The path is passed as one argument, never through a shell.
// Whether the editor starts is not reported.
void StartTextEditor(const QString& path);

}  // namespace kronvik
