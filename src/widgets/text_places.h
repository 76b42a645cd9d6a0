#pragma once

#include <QFont>
#include <QString>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/text/text_lines.h"
#include "widgets/text_key.h"

namespace kronvik {

// UTF-8 as UTF-16; a byte order mark stays a character, so that columns and bytes match.
QString Utf16(std::string_view utf8);

// The places of a text as its area shows them: a byte offset into the text, and the line and
// column (UTF-16 units) it stands at in the font's layout.
class TextPlaces {
 public:
  TextPlaces(const TextLines& lines, const QFont& font) : m_lines(lines), m_font(font) {}

  QString LineText(std::size_t line) const { return Utf16(m_lines.Line(line)); }
  int ColumnOf(std::size_t line, std::size_t offset) const;
  // text is the line's text.
  std::size_t OffsetOf(std::size_t line, const QString& text, int column) const;
  // Where motion leads from caret. Up and down aim at goal_x, the caret's own x when negative,
  // and set it; a page is page_lines lines.
  std::size_t Target(TextMotion motion, std::size_t caret, qreal& goal_x, int page_lines) const;
  // The word at offset: its letters and digits on either side.
  std::pair<std::size_t, std::size_t> WordAround(std::size_t offset) const;

 private:
  std::size_t LinesAway(std::size_t caret, std::ptrdiff_t lines, qreal& goal_x) const;

  const TextLines& m_lines;
  const QFont& m_font;
};

}  // namespace kronvik
