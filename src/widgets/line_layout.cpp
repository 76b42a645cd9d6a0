/*
 * Lays out one line of a text with QTextLayout and converts between byte offsets, UTF-16 columns
 * and x positions. The constructor only settles how many segments the line is cut into; SegmentAt
 * lays a segment out when it is first asked for and keeps it in m_segments. Most calls find the
 * segment of a byte offset with SegmentOf, work in that segment's columns and turn the answer back
 * with Offset. The text and the font are held by reference and the line's bounds are read once, so
 * both must outlive the object and the text must not change while it is used.
 */
#include "widgets/line_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "widgets/text_places.h"

namespace kronvik {
namespace {

// As far apart as a plain text editor's tab stops.
constexpr qreal kTabStop = 80;
// How far a segment's border moves on to stand before a character of one byte, which never
// continues a character shown before it.
constexpr std::size_t kBorderSearch = 64;

}  // namespace

// QTextLayout counts columns from the start of its own text, so the byte range and x are kept
// beside it to place its answers in the line.
struct LineLayout::Segment {
  std::size_t start = 0;
  std::size_t end = 0;
  // Where the segment's start stands in the line.
  qreal x = 0;
  QTextLayout layout;
};

LineLayout::LineLayout(const TextLines& lines, std::size_t line, const QFont& font, qreal width,
                       const Preedit* preedit)
    : m_lines(lines),
      m_font(font),
      m_width(width),
      m_preedit(preedit),
      m_start(lines.LineStart(line)),
      m_end(lines.LineEnd(line)) {
  const std::size_t length = m_end - m_start;
  if (length <= kSegmentBytes) return;
  // A nominal width, not a measured one: it gives the x of a far segment without laying out those
  // before it.
  m_stride = static_cast<qreal>(kSegmentBytes) * QFontMetricsF(font).horizontalAdvance('x');
  // Rounds up: 4097 bytes make 4096 / 4096 + 1 = 2 segments, and 8192 bytes make 8191 / 4096 + 1 =
  // 2 as well.
  m_segment_count = (length - 1) / kSegmentBytes + 1;
  // The last border can move on to the line's end, as with 4097 bytes whose last byte continues a
  // character; the segment left empty is dropped.
  if (SegmentStart(m_segment_count - 1) >= m_end) --m_segment_count;
}

LineLayout::~LineLayout() = default;

// Looks at up to 64 bytes from the nominal border for a one-byte character, else takes the first
// byte that starts a character, so no character is split. The result depends only on the text, so
// the end of one segment is exactly the start of the next.
std::size_t LineLayout::SegmentStart(std::size_t index) const {
  if (index == 0) return m_start;
  const std::size_t wanted = m_start + index * kSegmentBytes;
  if (wanted >= m_end) return m_end;
  const std::string near = m_lines.Slice(wanted, std::min(m_end, wanted + kBorderSearch));
  std::size_t first_character = near.size();
  for (std::size_t at = 0; at < near.size(); ++at) {
    const auto byte = static_cast<unsigned char>(near[at]);
    if (byte < 0x80) return wanted + at;
    if ((byte & 0xC0) != 0x80) first_character = std::min(first_character, at);
  }
  return wanted + first_character;
}

// The offset must lie in the line. Division gives the nominal segment, but the real border may
// stand up to 64 bytes later: with the second segment starting at 4106, offset 4100 divides to 1
// and is put back to 0. One step back is enough, since a border moves far less than a segment's
// length.
std::size_t LineLayout::SegmentOf(std::size_t offset, bool before) const {
  if (SegmentCount() == 1) return 0;
  std::size_t index = std::min((offset - m_start) / kSegmentBytes, SegmentCount() - 1);
  if (offset < SegmentStart(index)) --index;
  if (before && index > 0 && offset == SegmentStart(index)) --index;
  return index;
}

// The returned reference stays valid as long as the LineLayout, since segments are held by pointer
// and none is removed.
const LineLayout::Segment& LineLayout::SegmentAt(std::size_t index) const {
  std::unique_ptr<Segment>& segment = m_segments[index];
  if (segment) return *segment;
  segment = std::make_unique<Segment>();
  segment->start = SegmentStart(index);
  segment->end = index + 1 < SegmentCount() ? SegmentStart(index + 1) : m_end;
  segment->x = m_stride * static_cast<qreal>(index);
  QTextLayout& layout = segment->layout;
  layout.setText(Utf16(m_lines.Slice(segment->start, segment->end)));
  layout.setFont(m_font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTabStopDistance(kTabStop);
  // Segments stand side by side from the left; a line laid out whole is aligned as its
  // direction wants.
  if (SegmentCount() > 1) option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  layout.setTextOption(option);
  if (m_preedit && m_preedit->offset >= segment->start && m_preedit->offset <= segment->end &&
      !m_preedit->text.isEmpty()) {
    // The composed text has to be in the layout before beginLayout, so that the line is shaped
    // with it in place.
    layout.setPreeditArea(Column(*segment, m_preedit->offset), m_preedit->text);
    layout.setFormats(m_preedit->formats);
  }
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine text_line = layout.createLine();
  // Only a line laid out whole gets a width to be aligned in; segments keep their natural width.
  if (SegmentCount() == 1) text_line.setLineWidth(std::max<qreal>(m_width, 0));
  text_line.setPosition({0, 0});
  layout.endLayout();
  return *segment;
}

// Text of two or more bytes a character makes columns and bytes differ: in a segment "éa" starting
// at byte 10, offset 12 is column 1.
int LineLayout::Column(const Segment& segment, std::size_t offset) const {
  return static_cast<int>(m_lines.Utf16Before(offset) - m_lines.Utf16Before(segment.start));
}

// The reverse of Column, held to the segment's end so that a column past it does not reach into
// the next segment.
std::size_t LineLayout::Offset(const Segment& segment, int column) const {
  return std::min(segment.end, m_lines.OffsetOfUtf16(m_lines.Utf16Before(segment.start) +
                                                     static_cast<std::size_t>(column)));
}

qreal LineLayout::X(std::size_t offset) const {
  const Segment& segment = SegmentAt(SegmentOf(offset));
  return segment.x + segment.layout.lineAt(0).cursorToX(Column(segment, offset));
}

// The stride is 0 for a short line, which has just segment 0. An x outside the line goes to the
// first or last segment, where xToCursor picks the nearest place.
std::size_t LineLayout::OffsetAt(qreal x) const {
  const auto index = static_cast<std::size_t>(std::clamp(
      m_stride > 0 ? std::floor(x / m_stride) : 0.0, 0.0, static_cast<qreal>(SegmentCount() - 1)));
  const Segment& segment = SegmentAt(index);
  return Offset(segment, segment.layout.lineAt(0).xToCursor(x - segment.x));
}

std::size_t LineLayout::Next(std::size_t offset, bool words) const {
  const Segment& segment = SegmentAt(SegmentOf(offset));
  return Offset(segment, segment.layout.nextCursorPosition(
                             Column(segment, offset),
                             words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters));
}

// At a border the segment before is taken, since the one after has nothing in front of the offset
// to step back to.
std::size_t LineLayout::Previous(std::size_t offset, bool words) const {
  const Segment& segment = SegmentAt(SegmentOf(offset, true));
  return Offset(segment, segment.layout.previousCursorPosition(
                             Column(segment, offset),
                             words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters));
}

// Left is back in left-to-right text, hence the segment before a border. A right-to-left line has
// a single segment, so the choice does not matter there. An unchanged column means the edge was
// reached.
std::optional<std::size_t> LineLayout::Left(std::size_t offset) const {
  const Segment& segment = SegmentAt(SegmentOf(offset, !RightToLeft()));
  const int column = Column(segment, offset);
  const int left = segment.layout.leftCursorPosition(column);
  if (left == column) return std::nullopt;
  return Offset(segment, left);
}

std::optional<std::size_t> LineLayout::Right(std::size_t offset) const {
  const Segment& segment = SegmentAt(SegmentOf(offset, RightToLeft()));
  const int column = Column(segment, offset);
  const int right = segment.layout.rightCursorPosition(column);
  if (right == column) return std::nullopt;
  return Offset(segment, right);
}

std::pair<std::size_t, std::size_t> LineLayout::WordAround(std::size_t offset) const {
  const Segment& segment = SegmentAt(SegmentOf(offset));
  const QString& text = segment.layout.text();
  const int column = Column(segment, offset);
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  words.setPosition(column);
  // Inside a word or at its start: that word; at the line's end, the word before it.
  qsizetype last = column;
  // In "one two" column 1 moves last to 3 and first becomes 0; at column 7, the end, last stays 7
  // and first becomes 4.
  if (!words.isAtBoundary() || column < text.size()) last = words.toNextBoundary();
  words.setPosition(last);
  qsizetype first = words.toPreviousBoundary();
  // The finder answers -1 when there is no further boundary, as in an empty line; the text's own
  // ends stand in.
  if (first < 0) first = 0;
  if (last < 0) last = text.size();
  return {Offset(segment, static_cast<int>(first)), Offset(segment, static_cast<int>(last))};
}

bool LineLayout::RightToLeft() const {
  return SegmentCount() == 1 && SegmentAt(0).layout.text().isRightToLeft();
}

qreal LineLayout::Height() const { return SegmentAt(0).layout.lineAt(0).height(); }

void LineLayout::Draw(QPainter& painter, const QPointF& at, std::size_t from, std::size_t to,
                      bool line_end_selected, const QPalette& palette, qreal left,
                      qreal right) const {
  std::size_t first = 0;
  std::size_t last = 0;
  if (SegmentCount() > 1) {
    // Only segments that cross left..right are visited: with a stride of 32768, a left edge 40000
    // into the line gives segment 1.
    first = static_cast<std::size_t>(std::clamp(std::floor((left - at.x()) / m_stride), 0.0,
                                                static_cast<qreal>(SegmentCount() - 1)));
    last = static_cast<std::size_t>(std::clamp(std::floor((right - at.x()) / m_stride), 0.0,
                                               static_cast<qreal>(SegmentCount() - 1)));
  }
  for (std::size_t index = first; index <= last; ++index) {
    const Segment& segment = SegmentAt(index);
    QList<QTextLayout::FormatRange> selections;
    // The selection is cut to this segment, then turned into columns counted from the segment's
    // start.
    const std::size_t selected_from = std::max(from, segment.start);
    const std::size_t selected_to = std::min(to, segment.end);
    if (selected_from < selected_to) {
      QTextLayout::FormatRange selected;
      selected.start = Column(segment, selected_from);
      selected.length = Column(segment, selected_to) - selected.start;
      selected.format.setBackground(palette.brush(QPalette::Highlight));
      selected.format.setForeground(palette.brush(QPalette::HighlightedText));
      selections.append(selected);
    }
    const QPointF origin(at.x() + segment.x, at.y());
    painter.save();
    // A segment wider than its room is cut where the next one starts.
    if (SegmentCount() > 1)
      painter.setClipRect(QRectF(origin.x(), origin.y(), m_stride, Height()), Qt::IntersectClip);
    segment.layout.draw(&painter, origin, selections);
    painter.restore();
  }
  if (line_end_selected) {
    // A selected line end shows as a selected space, so that a selected empty line shows too.
    const Segment& end = SegmentAt(SegmentCount() - 1);
    const QRectF text = end.layout.lineAt(0).naturalTextRect();
    const qreal space = QFontMetricsF(m_font).horizontalAdvance(' ');
    // The end of a right-to-left line is on its left, so the space goes before the text there.
    const qreal x = RightToLeft() ? text.left() - space : text.right();
    painter.fillRect(QRectF(at.x() + end.x + x, at.y(), space, Height()),
                     palette.brush(QPalette::Highlight));
  }
}

void LineLayout::DrawCaret(QPainter& painter, const QPointF& at, std::size_t offset) const {
  const Segment& segment = SegmentAt(SegmentOf(offset));
  int column = Column(segment, offset);
  // While text is being composed at the caret, the caret stands inside it, so its place there is
  // added to the column.
  if (m_preedit && m_preedit->offset == offset) column += m_preedit->caret;
  segment.layout.drawCursor(&painter, QPointF(at.x() + segment.x, at.y()), column, 1);
}

}  // namespace kronvik
