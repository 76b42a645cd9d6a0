#include "ui/protocol_path.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kronvik {
namespace {

constexpr char kFileName[] = "Protocol.txt";

}  // namespace

QString DefaultProtocolPath(const QString& program_dir, const QString& data_dir) {
  const QFileInfo program(program_dir);
  if (program.isDir() && program.isWritable()) return QDir(program_dir).filePath(kFileName);
  QDir().mkpath(data_dir);
  return QDir(data_dir).filePath(kFileName);
}

QString DefaultProtocolPathFor(const QString& executable_path) {
  return DefaultProtocolPath(QFileInfo(executable_path).absolutePath(), UserDataFolder());
}

QString UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace kronvik
