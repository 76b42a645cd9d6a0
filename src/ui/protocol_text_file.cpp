#include "ui/protocol_text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kronvik {
namespace {

constexpr char kNotRegular[] = "It is not a regular file.";

QString OpenError(const QString& path, const QString& reason) {
  return QString("Cannot open file \"%1\". %2").arg(path, reason);
}

}  // namespace

ProtocolText ReadProtocolText(const QString& path) {
  ProtocolText result;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.error = OpenError(path, QString::fromLocal8Bit(std::strerror(errno)));
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.error = OpenError(path, kNotRegular);
    return result;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
    ::close(fd);
    result.error = OpenError(path, file.errorString());
    return result;
  }
  const QByteArray bytes = file.readAll();
  result.encoding = EncodingOf(std::string_view(bytes.constData(), bytes.size()));
  if (result.encoding == TextEncoding::kLatin1) {
    result.text = QString::fromLatin1(bytes);
    return result;
  }
  // The byte order mark is kept as a character, so that it is written back.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  result.text = utf8.decode(bytes);
  return result;
}

QByteArray EncodeProtocolText(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) return text.toUtf8();
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() <= 0xFF) {
      bytes += static_cast<char>(c.unicode());
    } else if (c.isHighSurrogate() && i + 1 < text.size()) {
      bytes += text.mid(i, 2).toUtf8();
      ++i;
    } else {
      bytes += QString(c).toUtf8();
    }
  }
  return bytes;
}

QString WriteProtocolFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) {
    return QString("Cannot create file \"%1\". %2").arg(path, kNotRegular);
  }
  // Written beside the file and renamed over it, so a failure never leaves a cut file; where
  // the folder takes no new file, the file itself is rewritten. commit() alone misses a short
  // write in the final flush (disk full), hence flush() first; a file not committed is discarded.
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
      file.commit()) {
    return {};
  }
  return QString("Cannot create file \"%1\". %2").arg(path, file.errorString());
}

}  // namespace kronvik
