#include "ui/started_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kronvik {
namespace {

// The name of a program that cannot tell its own (no argv[0], an undecodable executable path).
constexpr char kDefaultName[] = "kronvik";

}  // namespace

QString StartedProgramPath(const QByteArray& argv0, const QString& executable_path) {
  const QString folder = QFileInfo(executable_path).absolutePath();
  // Undecodable bytes of a folder name become replacement characters; the name stays.
  const QString started = QFile::decodeName(argv0);
  if (started.contains('/')) return QFileInfo(started).absoluteFilePath();
  if (!started.isEmpty()) {
    const QString found = QStandardPaths::findExecutable(started);
    return found.isEmpty() ? QDir(folder).filePath(started) : found;
  }
  if (!QFileInfo(executable_path).completeBaseName().isEmpty()) return executable_path;
  return QDir(folder).filePath(kDefaultName);
}

ProgramFiles StartedProgramFiles(const QString& program_path) {
  const QString name = QFileInfo(program_path).completeBaseName();
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return {.program_path = program_path.toStdString(),
          .name = name.toStdString(),
          .config_folder =
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString(),
          .data_folder = QDir(data).filePath(name).toStdString()};
}

}  // namespace kronvik
