#include "widgets/text_places.h"

#include <QStringDecoder>
#include <algorithm>

#include "widgets/line_layout.h"

namespace kronvik {

QString Utf16(std::string_view utf8) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

int TextPlaces::ColumnOf(std::size_t line, std::size_t offset) const {
  const std::size_t start = m_lines.LineStart(line);
  return static_cast<int>(
      Utf16(std::string_view(m_lines.Text()).substr(start, offset - start)).size());
}

std::size_t TextPlaces::OffsetOf(std::size_t line, const QString& text, int column) const {
  return m_lines.LineStart(line) + static_cast<std::size_t>(text.left(column).toUtf8().size());
}

std::size_t TextPlaces::LinesAway(std::size_t caret, std::ptrdiff_t lines, qreal& goal_x) const {
  const std::size_t line = m_lines.LineOf(caret);
  if (goal_x < 0) goal_x = LineLayout(LineText(line), m_font).X(ColumnOf(line, caret));
  const auto last = static_cast<std::ptrdiff_t>(m_lines.LineCount() - 1);
  const std::ptrdiff_t wanted = static_cast<std::ptrdiff_t>(line) + lines;
  if (wanted < 0) return 0;
  if (wanted > last) return m_lines.Size();
  const auto target = static_cast<std::size_t>(wanted);
  const QString text = LineText(target);
  return OffsetOf(target, text, LineLayout(text, m_font).Column(goal_x));
}

std::size_t TextPlaces::Target(TextMotion motion, std::size_t caret, qreal& goal_x,
                               int page_lines) const {
  const std::size_t line = m_lines.LineOf(caret);
  const QString text = LineText(line);
  const int column = ColumnOf(line, caret);
  const bool words = motion == TextMotion::kNextWord || motion == TextMotion::kPreviousWord;
  switch (motion) {
    case TextMotion::kNextCharacter:
    case TextMotion::kNextWord:
      if (caret == m_lines.LineEnd(line)) return std::min(caret + 1, m_lines.Size());
      return OffsetOf(line, text, LineLayout(text, m_font).Next(column, words));
    case TextMotion::kPreviousCharacter:
    case TextMotion::kPreviousWord:
      if (caret == m_lines.LineStart(line)) return caret == 0 ? 0 : caret - 1;
      return OffsetOf(line, text, LineLayout(text, m_font).Previous(column, words));
    case TextMotion::kNextLine:
      return LinesAway(caret, 1, goal_x);
    case TextMotion::kPreviousLine:
      return LinesAway(caret, -1, goal_x);
    case TextMotion::kNextPage:
      return LinesAway(caret, page_lines, goal_x);
    case TextMotion::kPreviousPage:
      return LinesAway(caret, -page_lines, goal_x);
    case TextMotion::kStartOfLine:
      return m_lines.LineStart(line);
    case TextMotion::kEndOfLine:
      return m_lines.LineEnd(line);
    case TextMotion::kStartOfText:
      return 0;
    case TextMotion::kEndOfText:
      return m_lines.Size();
    case TextMotion::kNone:
      break;
  }
  return caret;
}

std::pair<std::size_t, std::size_t> TextPlaces::WordAround(std::size_t offset) const {
  const std::size_t line = m_lines.LineOf(offset);
  const QString text = LineText(line);
  const int column = ColumnOf(line, offset);
  int first = column;
  int last = column;
  while (first > 0 && text.at(first - 1).isLetterOrNumber()) --first;
  while (last < text.size() && text.at(last).isLetterOrNumber()) ++last;
  return {OffsetOf(line, text, first), OffsetOf(line, text, last)};
}

}  // namespace kronvik
