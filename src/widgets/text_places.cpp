/*
 * Works out where caret motions lead, as byte offsets into the text. Target picks the rule for a
 * motion; steps within a line ask a LineLayout built for that one line, while line and text edges
 * come straight from the line index. The only state carried from step to step is goal_x, which the
 * caller owns.
 */
#include "widgets/text_places.h"

#include <QStringDecoder>
#include <algorithm>

#include "widgets/line_layout.h"

namespace kronvik {

QString Utf16(std::string_view utf8) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

qreal TextPlaces::X(std::size_t offset) const {
  return LineLayout(m_lines, m_lines.LineOf(offset), m_font, m_width).X(offset);
}

std::size_t TextPlaces::OffsetAt(std::size_t line, qreal x) const {
  return LineLayout(m_lines, line, m_font, m_width).OffsetAt(x);
}

std::size_t TextPlaces::LinesAway(std::size_t caret, std::ptrdiff_t lines, qreal& goal_x) const {
  if (goal_x < 0) goal_x = X(caret);
  const std::ptrdiff_t wanted = static_cast<std::ptrdiff_t>(m_lines.LineOf(caret)) + lines;
  if (wanted < 0 || wanted >= static_cast<std::ptrdiff_t>(m_lines.LineCount())) return caret;
  return OffsetAt(static_cast<std::size_t>(wanted), goal_x);
}

std::size_t TextPlaces::Sideways(TextMotion motion, std::size_t caret) const {
  const std::size_t line = m_lines.LineOf(caret);
  const LineLayout layout(m_lines, line, m_font, m_width);
  const bool left = motion == TextMotion::kLeftCharacter;
  if (const auto step = left ? layout.Left(caret) : layout.Right(caret)) return *step;
  // At the line's edge on the screen the caret goes on to the line before or after, as the
  // line's direction has it.
  const bool forward = left == layout.RightToLeft();
  // Only a caret at the line's end in the text crosses over; in text of mixed direction the
  // screen's edge can be elsewhere, and the caret then stays. The min holds it at the end of the
  // last line.
  if (forward) return caret == m_lines.LineEnd(line) ? std::min(caret + 1, m_lines.Size()) : caret;
  return caret == m_lines.LineStart(line) && caret > 0 ? caret - 1 : caret;
}

std::size_t TextPlaces::Target(TextMotion motion, std::size_t caret, qreal& goal_x,
                               bool select) const {
  const std::size_t line = m_lines.LineOf(caret);
  const bool words = motion == TextMotion::kNextWord || motion == TextMotion::kPreviousWord;
  switch (motion) {
    case TextMotion::kNextCharacter:
    case TextMotion::kNextWord:
      // The step over a line end is a single byte and needs no layout, for words as for
      // characters.
      if (caret == m_lines.LineEnd(line)) return std::min(caret + 1, m_lines.Size());
      return LineLayout(m_lines, line, m_font, m_width).Next(caret, words);
    case TextMotion::kPreviousCharacter:
    case TextMotion::kPreviousWord:
      if (caret == m_lines.LineStart(line)) return caret == 0 ? 0 : caret - 1;
      return LineLayout(m_lines, line, m_font, m_width).Previous(caret, words);
    case TextMotion::kLeftCharacter:
    case TextMotion::kRightCharacter:
      return Sideways(motion, caret);
    case TextMotion::kNextLine:
      if (select && line + 1 == m_lines.LineCount()) return m_lines.Size();
      return LinesAway(caret, 1, goal_x);
    case TextMotion::kPreviousLine:
      if (select && line == 0) return 0;
      return LinesAway(caret, -1, goal_x);
    case TextMotion::kStartOfLine:
      return m_lines.LineStart(line);
    case TextMotion::kEndOfLine:
      return m_lines.LineEnd(line);
    case TextMotion::kStartOfText:
      return 0;
    case TextMotion::kEndOfText:
      return m_lines.Size();
    // A page's height is not known here, so these leave the caret in place.
    case TextMotion::kNextPage:
    case TextMotion::kPreviousPage:
    case TextMotion::kNone:
      break;
  }
  return caret;
}

std::pair<std::size_t, std::size_t> TextPlaces::WordAround(std::size_t offset) const {
  return LineLayout(m_lines, m_lines.LineOf(offset), m_font, m_width).WordAround(offset);
}

std::pair<std::size_t, std::size_t> TextPlaces::LineAround(std::size_t offset) const {
  const std::size_t line = m_lines.LineOf(offset);
  // For "ab\ncd", offset 1 gives 0 to 3, with the line end; offset 4 gives 3 to 5, cut at the
  // text's size.
  return {m_lines.LineStart(line), std::min(m_lines.LineEnd(line) + 1, m_lines.Size())};
}

}  // namespace kronvik
