#pragma once

#include <QByteArray>
#include <QString>
#include <stop_token>
#include <string_view>

#include "core/protocol/content_fingerprint.h"
#include "core/protocol/utf8_text.h"
#include "core/text/text_lines.h"

namespace kronvik {

struct ProtocolText {
  // As the window shows it (ShowBytes), each stretch with the encoding it was read in.
  TextLines text;
  // Of these bytes.
  TextEncoding encoding = TextEncoding::kUtf8;
  // Where in the file the bytes of text end.
  qint64 end = 0;
  // Of the file's bytes up to end.
  ContentFingerprint fingerprint;
  // Why the file cannot be shown; empty when it was read.
  QString error;
};

// Reads the whole protocol file in the encoding EncodingOf gives the whole file. Only a regular
// file is read, and it is opened without blocking: a pipe or a device would hold or flood the
// window. Meant for a worker thread: a stop request ends the reading early with a text nobody
// must use.
ProtocolText ReadProtocolText(const QString& path, const std::stop_token& stop = {});

// What was appended to the file past offset, as shown text in the encoding its own bytes have,
// so that they are saved as they came; before is the fingerprint of the bytes up to offset.
ProtocolText ReadProtocolTail(const QString& path, qint64 offset, ContentFingerprint before);

// What became of the protocol file since its first read_end bytes were read.
struct ProtocolChanges {
  // Those bytes are no longer there as they were read: the file was cut, rewritten or removed.
  bool read_part_changed = false;
  // What the file holds past them, when they are still there.
  QByteArray appended;
  // Where the file ended when it was looked at.
  qint64 end = 0;
  // Why the file cannot be looked at; empty when it was.
  QString error;
};

// For a worker thread: reads the protocol file and compares its first read_end bytes with the
// fingerprint of what was read. A file that is not there has changed unless nothing was read.
ProtocolChanges ReadProtocolChanges(const QString& path, qint64 read_end,
                                    const ContentFingerprint& read);

// The bytes as the core's functions take them.
std::string_view ByteView(const QByteArray& bytes);

// The message of a protocol file that cannot be written: errno error, or not a regular file.
QString SaveError(const QString& path, int error, bool not_regular);

}  // namespace kronvik
