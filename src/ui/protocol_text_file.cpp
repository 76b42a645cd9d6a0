/*
 * Reads the protocol file, whole or in part, through one guarded way of opening it, and turns the
 * bytes into text lines plus the position and fingerprint that say how far the file has been read.
 * ReadProtocolText gives the first such state, ReadProtocolTail carries it forward from an offset,
 * and ReadProtocolChanges checks later whether the bytes already read are still the same. Failures
 * come back as a translated message in the result's error, so callers look there before they use
 * the rest. Nothing is kept between calls.
 */
#include "ui/protocol_text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/protocol/shown_text.h"

namespace kronvik {
namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or the lookup misses that translation.
constexpr char kContext[] = "ProtocolTextFile";
constexpr char kNotRegular[] = QT_TRANSLATE_NOOP("ProtocolTextFile", "It is not a regular file.");
// Small enough that a stop request is answered at once.
constexpr qint64 kReadPiece = 4 << 20;

QString OpenError(const QString& path, const QString& reason) {
  return QCoreApplication::translate(kContext, "Cannot open file \"%1\". %2").arg(path, reason);
}

QString CreateError(const QString& path, const QString& reason) {
  return QCoreApplication::translate(kContext, "Cannot create file \"%1\". %2").arg(path, reason);
}

// Opens the regular file at path for reading, without blocking; error is set when it cannot.
bool OpenRegular(const QString& path, QFile& file, QString& error) {
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here. The kind of file is
  // then checked on the descriptor, so the file checked is the one read even if the path is
  // replaced meanwhile.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = OpenError(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = OpenError(path, QCoreApplication::translate(kContext, kNotRegular));
    return false;
  }
  // Once this succeeds the QFile owns the descriptor and closes it; before that, a failing path
  // closes it by hand.
  if (!file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
    ::close(fd);
    error = OpenError(path, file.errorString());
    return false;
  }
  return true;
}

// The bytes of file from where it stands to its end as it is now: a run appended meanwhile is
// read too.
QByteArray ReadToEnd(QFile& file, const std::stop_token& stop = {}) {
  QByteArray bytes;
  // The size is only a hint, and is held at zero or more in case the file was cut below the
  // current position.
  bytes.reserve(std::max<qint64>(file.size() - file.pos(), 0));
  while (!stop.stop_requested()) {
    const QByteArray piece = file.read(kReadPiece);
    if (piece.isEmpty()) break;
    bytes += piece;
  }
  return bytes;
}

// The bytes from offset to the end of the regular file at path; error is set when there are none.
QByteArray ReadFrom(const QString& path, qint64 offset, const std::stop_token& stop,
                    QString& error) {
  QFile file;
  if (!OpenRegular(path, file, error)) return {};
  // An offset at or past the end gives no bytes but leaves error empty, so "nothing appended" can
  // be told from a file that does not open.
  if (offset >= file.size() || !file.seek(offset)) return {};
  return ReadToEnd(file, stop);
}

}  // namespace

ProtocolText ReadProtocolText(const QString& path, const std::stop_token& stop) {
  ProtocolText result;
  QByteArray bytes = ReadFrom(path, 0, stop, result.error);
  if (!result.error.isEmpty() || stop.stop_requested()) return result;
  // Counted from the bytes in hand, not from the file's size, so that a run written after the
  // reading still lies past end.
  result.end = bytes.size();
  // In pieces, so that a stop request is answered at once whatever the file's size.
  for (qsizetype from = 0; from < bytes.size(); from += kReadPiece) {
    if (stop.stop_requested()) return result;
    // substr stops at the end of the bytes: 10 MiB are added as 4, 4 and 2 MiB.
    result.fingerprint.Add(ByteView(bytes).substr(static_cast<std::size_t>(from), kReadPiece));
  }
  ShownText shown = ShowBytes(ByteView(bytes), stop);
  // Frees the raw bytes before the line list is built, which keeps the peak memory down for a
  // large file.
  bytes.clear();
  result.encoding = shown.encoding;
  result.text = TextLines(std::move(shown.text), OriginOf(shown.encoding), stop);
  return result;
}

ProtocolText ReadProtocolTail(const QString& path, qint64 offset, ContentFingerprint before) {
  ProtocolText result;
  const QByteArray bytes = ReadFrom(path, offset, {}, result.error);
  result.end = offset + bytes.size();
  // Continues from the earlier fingerprint, so the result covers the file from its start without
  // reading that part again.
  result.fingerprint = before;
  result.fingerprint.Add(ByteView(bytes));
  ShownText shown = ShowBytes(ByteView(bytes));
  result.encoding = shown.encoding;
  result.text = TextLines(std::move(shown.text), OriginOf(shown.encoding));
  return result;
}

ProtocolChanges ReadProtocolChanges(const QString& path, qint64 read_end,
                                    const ContentFingerprint& read) {
  ProtocolChanges changes;
  if (!QFileInfo::exists(path)) {
    changes.read_part_changed = read_end > 0;
    return changes;
  }
  QFile file;
  if (!OpenRegular(path, file, changes.error)) return changes;
  ContentFingerprint found;
  qint64 unread = read_end;
  while (unread > 0) {
    // Never reads past read_end, since the fingerprint to compare with covers just those bytes.
    // With read_end at 5 MiB the pieces are 4 and 1 MiB.
    const QByteArray piece = file.read(std::min(unread, kReadPiece));
    if (piece.isEmpty()) break;
    found.Add(ByteView(piece));
    unread -= piece.size();
  }
  // Bytes still unread here mean that the file is now shorter than read_end or could not be read
  // that far.
  changes.read_part_changed = unread > 0 || found != read;
  if (!changes.read_part_changed) changes.appended = ReadToEnd(file);
  changes.end = std::max(file.pos(), file.size());
  return changes;
}

std::string_view ByteView(const QByteArray& bytes) {
  // The view borrows the array's memory: it holds only while bytes lives and is not changed.
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString SaveError(const QString& path, int error, bool not_regular) {
  return CreateError(path, not_regular ? QCoreApplication::translate(kContext, kNotRegular)
                                       : QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace kronvik
