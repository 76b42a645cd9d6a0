#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

namespace kronvik {

// Below this a caption is no longer readable; it is clipped instead.
constexpr int kSmallestFontPoints = 5;

// Gives the widget its font at `points` points.
void SetFontSize(QWidget* widget, int points);

// Gives the widget the largest font size, at most `points`, at which each of `texts` is at most
// `width` pixels wide: a control that shows one of them at a time keeps one size.
void FitFont(QWidget* widget, const QStringList& texts, int width, int points);

// Fits the label's caption inside its frame with a pixel to spare on either side. The white
// space on the side the caption is not aligned to may fall off.
void FitCaption(QLabel* label, int points);

// Fits `text` inside the edit box, frame and text margins included.
void FitBoxText(QLineEdit* box, const QString& text, int points);

}  // namespace kronvik
