#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "core/text/text_lines.h"

class QFont;
class QPainter;
class QPalette;
class QPointF;

namespace kronvik {

// Text being composed by an input method, shown at a place of the text before it is part of it.
struct Preedit {
  std::size_t offset = 0;
  QString text;
  // The caret's place in the composed text.
  int caret = 0;
  QList<QTextLayout::FormatRange> formats;
};

// One line of a text area laid out in its font without wrapping, its places given as byte
// offsets of the text. A line of up to kSegmentBytes is laid out whole, right-to-left lines
// aligned to the right as in a plain text editor; a longer one in segments of about that size,
// each at a fixed distance from the last, and only the segments asked for are laid out: a line of
// any length costs no more than what is in view.
class LineLayout {
 public:
  static constexpr std::size_t kSegmentBytes = 4096;

  // width: the width a right-to-left line is aligned in.
  LineLayout(const TextLines& lines, std::size_t line, const QFont& font, qreal width,
             const Preedit* preedit = nullptr);
  ~LineLayout();

  qreal X(std::size_t offset) const;
  // The offset nearest to x.
  std::size_t OffsetAt(qreal x) const;
  // One character (or to the next start of a word) on in the text, or back.
  std::size_t Next(std::size_t offset, bool words) const;
  std::size_t Previous(std::size_t offset, bool words) const;
  // One character to the left or right on the screen; none at the line's edge.
  std::optional<std::size_t> Left(std::size_t offset) const;
  std::optional<std::size_t> Right(std::size_t offset) const;
  // The word at offset, by Unicode's word boundaries.
  std::pair<std::size_t, std::size_t> WordAround(std::size_t offset) const;
  bool RightToLeft() const;
  qreal Height() const;

  // Paints the line with its start at at, the bytes from..to selected, and a selected line end
  // after it when line_end_selected; only what lies between left and right is laid out.
  void Draw(QPainter& painter, const QPointF& at, std::size_t from, std::size_t to,
            bool line_end_selected, const QPalette& palette, qreal left, qreal right) const;
  void DrawCaret(QPainter& painter, const QPointF& at, std::size_t offset) const;

 private:
  struct Segment;
  std::size_t SegmentCount() const { return m_segment_count; }
  std::size_t SegmentStart(std::size_t index) const;
  // The segment that holds offset; at a segment's border, the one after it (or before it).
  std::size_t SegmentOf(std::size_t offset, bool before = false) const;
  const Segment& SegmentAt(std::size_t index) const;
  int Column(const Segment& segment, std::size_t offset) const;
  std::size_t Offset(const Segment& segment, int column) const;

  const TextLines& m_lines;
  const QFont& m_font;
  qreal m_width;
  const Preedit* m_preedit;
  std::size_t m_start = 0;
  std::size_t m_end = 0;
  // One for a line laid out whole.
  std::size_t m_segment_count = 1;
  qreal m_stride = 0;
  mutable std::map<std::size_t, std::unique_ptr<Segment>> m_segments;
};

}  // namespace kronvik
