#pragma once

#include <QString>
#include <QTextLayout>

class QFont;
class QPainter;
class QPalette;
class QPointF;

namespace kronvik {

// One line of a text area laid out in its font, without wrapping: where each column stands,
// the caret's steps through it, and its painting. Columns count UTF-16 units.
class LineLayout {
 public:
  LineLayout(const QString& text, const QFont& font);

  qreal X(int column) const;
  // The column nearest to x.
  int Column(qreal x) const;
  // The column a step to the right or left reaches: one character, or to the next start of a
  // word.
  int Next(int column, bool words) const;
  int Previous(int column, bool words) const;
  qreal Height() const;

  // Paints the line with its top left at at, the columns from..to selected, and a selected line
  // end after it when line_end_selected.
  void Draw(QPainter& painter, const QPointF& at, int from, int to, bool line_end_selected,
            const QPalette& palette) const;
  void DrawCaret(QPainter& painter, const QPointF& at, int column) const;

 private:
  QTextLayout m_layout;
};

}  // namespace kronvik
