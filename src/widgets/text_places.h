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

// Where the caret's steps lead in a text as its area lays it out: places are byte offsets of the
// text, x a place's distance from its line's start in the font.
class TextPlaces {
 public:
  // width: the width a right-to-left line is aligned in.
  TextPlaces(const TextLines& lines, const QFont& font, qreal width)
      : m_lines(lines), m_font(font), m_width(width) {}

  qreal X(std::size_t offset) const;
  // The place nearest to x in line.
  std::size_t OffsetAt(std::size_t line, qreal x) const;
  // Where motion leads from caret (not the page motions). Up and down aim at goal_x, the caret's
  // own x when negative, and set it; up on the first line and down on the last stay, unless
  // select is set: then they go to the text's start and end.
  std::size_t Target(TextMotion motion, std::size_t caret, qreal& goal_x, bool select) const;
  // The place lines away from caret at goal_x; the caret itself when there is no such line.
  std::size_t LinesAway(std::size_t caret, std::ptrdiff_t lines, qreal& goal_x) const;
  // The word at offset, by Unicode's word boundaries; the line with its line end.
  std::pair<std::size_t, std::size_t> WordAround(std::size_t offset) const;
  std::pair<std::size_t, std::size_t> LineAround(std::size_t offset) const;

 private:
  std::size_t Sideways(TextMotion motion, std::size_t caret) const;

  const TextLines& m_lines;
  const QFont& m_font;
  qreal m_width;
};

}  // namespace kronvik
