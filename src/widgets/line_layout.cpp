#include "widgets/line_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextOption>

namespace kronvik {
namespace {

// As far apart as a plain text editor's tab stops.
constexpr qreal kTabStop = 80;

}  // namespace

LineLayout::LineLayout(const QString& text, const QFont& font) : m_layout(text, font) {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTabStopDistance(kTabStop);
  m_layout.setTextOption(option);
  m_layout.setCacheEnabled(true);
  m_layout.beginLayout();
  QTextLine line = m_layout.createLine();
  line.setPosition({0, 0});
  m_layout.endLayout();
}

qreal LineLayout::X(int column) const { return m_layout.lineAt(0).cursorToX(column); }

int LineLayout::Column(qreal x) const { return m_layout.lineAt(0).xToCursor(x); }

int LineLayout::Next(int column, bool words) const {
  return m_layout.nextCursorPosition(column,
                                     words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
}

int LineLayout::Previous(int column, bool words) const {
  return m_layout.previousCursorPosition(
      column, words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
}

qreal LineLayout::Height() const { return m_layout.lineAt(0).height(); }

void LineLayout::Draw(QPainter& painter, const QPointF& at, int from, int to,
                      bool line_end_selected, const QPalette& palette) const {
  QList<QTextLayout::FormatRange> selections;
  if (to > from) {
    QTextLayout::FormatRange selected;
    selected.start = from;
    selected.length = to - from;
    selected.format.setBackground(palette.brush(QPalette::Highlight));
    selected.format.setForeground(palette.brush(QPalette::HighlightedText));
    selections.append(selected);
  }
  m_layout.draw(&painter, at, selections);
  if (line_end_selected) {
    // A selected line end shows as a selected space, so that a selected empty line shows too.
    const QTextLine line = m_layout.lineAt(0);
    const qreal space = QFontMetricsF(m_layout.font()).horizontalAdvance(' ');
    painter.fillRect(QRectF(at.x() + line.naturalTextWidth(), at.y(), space, line.height()),
                     palette.brush(QPalette::Highlight));
  }
}

void LineLayout::DrawCaret(QPainter& painter, const QPointF& at, int column) const {
  m_layout.drawCursor(&painter, at, column, 1);
}

}  // namespace kronvik
