#include "ui/text_editor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace kronvik {

void StartTextEditor(const QString& path) {
  // An absolute path cannot be taken for an option of the editor.
  const QString file = QFileInfo(path).absoluteFilePath();
  // The desktop's editor for text files first: $VISUAL and $EDITOR usually name terminal
  // editors, which show nothing when started from a window.
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return;
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    // The variable may hold arguments ("code --wait"); split them without a shell.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable(variable));
    if (command.isEmpty()) continue;
    const QString program = command.takeFirst();
    QProcess::startDetached(program, command << file);
    return;
  }
}

}  // namespace kronvik
