/*
 * Shrinks a control's font a point at a time until its texts fit a width. FitCaption and
 * FitBoxText work out that width from the control's present size and hand it to FitFont, so a
 * later resize needs another call.
 */
#include "widgets/fitted_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kronvik {
namespace {

// QLineEdit keeps this many pixels between its contents rectangle and the text on each side.
constexpr int kLineEditMargin = 2;

QString WithoutLooseSpace(const QLabel* label) {
  QString text = label->text();
  if (label->alignment() & Qt::AlignRight) {
    while (text.startsWith(' ')) text.remove(0, 1);
  } else if (label->alignment() & Qt::AlignLeft) {
    while (text.endsWith(' ')) text.chop(1);
  }
  return text;
}

}  // namespace

void SetFontSize(QWidget* widget, int points) {
  QFont font = widget->font();
  font.setPointSize(points);
  widget->setFont(font);
}

void FitFont(QWidget* widget, const QStringList& texts, int width, int points) {
  QFont font = widget->font();
  const auto fits = [&] {
    const QFontMetrics metrics(font);
    for (const QString& text : texts)
      if (metrics.horizontalAdvance(text) > width) return false;
    return true;
  };
  // The smallest size is taken without measuring, so a text may still be too wide there. A start
  // at or below it skips the loop and is used as given.
  for (; points > kSmallestFontPoints; --points) {
    font.setPointSize(points);
    if (fits()) break;
  }
  font.setPointSize(points);
  widget->setFont(font);
}

void FitCaption(QLabel* label, int points) {
  FitFont(label, {WithoutLooseSpace(label)}, label->contentsRect().width() - 2, points);
}

void FitBoxText(QLineEdit* box, const QString& text, int points) {
  QStyleOptionFrame frame;
  frame.initFrom(box);
  frame.rect = box->rect();
  // initFrom() leaves the line width at 0, and the style needs it to take the frame off the
  // contents.
  frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
  const QMargins margins = box->textMargins();
  // With contents of 100 pixels and no text margins, the text gets 100 - 4 - 1 = 95.
  const int width = contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin - 1;
  FitFont(box, {text}, width, points);
}

}  // namespace kronvik
