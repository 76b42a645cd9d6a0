/*
 * Offers a piece of text as plain text under two names, and builds its characters only when the
 * data is retrieved.
 */
#include "widgets/text_mime_data.h"

#include <QByteArray>

#include "widgets/text_places.h"

namespace kronvik {
namespace {

constexpr char kPlainText[] = "text/plain";
constexpr char kPlainUtf8[] = "text/plain;charset=utf-8";

}  // namespace

QStringList TextMimeData::formats() const { return {kPlainText, kPlainUtf8}; }

bool TextMimeData::hasFormat(const QString& mime_type) const {
  return mime_type == kPlainText || mime_type == kPlainUtf8;
}

// Both names give the same UTF-8 bytes; only a request for a QString gets them decoded.
QVariant TextMimeData::retrieveData(const QString& mime_type, QMetaType type) const {
  if (!hasFormat(mime_type)) return {};
  const std::string bytes = m_text.Text();
  if (type.id() == QMetaType::QString) return Utf16(bytes);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace kronvik
