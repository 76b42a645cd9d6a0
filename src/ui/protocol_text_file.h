#pragma once

#include <QByteArray>
#include <QString>

#include "core/protocol/utf8_text.h"

namespace kronvik {

struct ProtocolText {
  QString text;
  TextEncoding encoding = TextEncoding::kUtf8;
  // Why the file cannot be shown; empty when it was read.
  QString error;
};

// Reads the whole protocol file in the encoding EncodingOf gives the whole file. Only a regular
// file is read, and it is opened without blocking: a pipe or a device would hold or flood the
// window.
ProtocolText ReadProtocolText(const QString& path);

// The bytes of text in encoding. A character Latin-1 cannot hold is written in UTF-8, so
// nothing typed is lost.
QByteArray EncodeProtocolText(const QString& text, TextEncoding encoding);

// Replaces the file's contents with bytes, checking every byte: beside it and renamed over
// it, or in place where its folder allows no new file. Anything but a regular file (or no file)
// at path is left alone. Returns the error message; empty when saved.
QString WriteProtocolFile(const QString& path, const QByteArray& bytes);

}  // namespace kronvik
