/*
 * Chooses where the protocol file lies by default and resolves configured paths against that
 * file's folder.
 */
#include "ui/protocol_path.h"

#include <QDir>
#include <QFileInfo>

namespace kronvik {
namespace {

constexpr char kFileName[] = "Protocol.txt";

}  // namespace

QString DefaultProtocolPath(const QString& program_dir, const QString& data_dir) {
  const QFileInfo program(program_dir);
  // A folder that is missing or not writable falls through to data_dir.
  if (program.isDir() && program.isWritable()) return QDir(program_dir).filePath(kFileName);
  QDir().mkpath(data_dir);
  return QDir(data_dir).filePath(kFileName);
}

QString DefaultProtocolPathFor(const ProgramFiles& files) {
  return DefaultProtocolPath(QString::fromStdString(files.ProgramFolder()),
                             QString::fromStdString(files.data_folder));
}

QString ResolvedProtocolPath(const QString& configured, const QString& default_path) {
  if (configured.isEmpty() || QFileInfo(configured).isAbsolute()) return configured;
  // With the default "/home/u/data/Protocol.txt", the configured "../runs/a.txt" becomes
  // "/home/u/runs/a.txt"; cleanPath removes the "..".
  return QDir::cleanPath(QFileInfo(default_path).dir().filePath(configured));
}

}  // namespace kronvik
