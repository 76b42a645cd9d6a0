#pragma once

#include <QMimeData>

#include "core/text/text_lines.h"

namespace kronvik {

// A part of a text area's text on the clipboard or as the primary selection. It shares the
// text's buffers and becomes characters only when a program asks for them: copying a text of
// any size costs its pieces, not its bytes, and pasting it back into the text it came from moves
// no bytes at all.
class TextMimeData : public QMimeData {
  Q_OBJECT

 public:
  explicit TextMimeData(TextLines text) : m_text(std::move(text)) {}

  const TextLines& Text() const { return m_text; }
  QStringList formats() const override;
  bool hasFormat(const QString& mime_type) const override;

 protected:
  QVariant retrieveData(const QString& mime_type, QMetaType type) const override;

 private:
  TextLines m_text;
};

}  // namespace kronvik
