/*
 * Lets a number above the range be typed and pulls it back when editing ends. validate reports
 * such text as Intermediate instead of Invalid, so the keystroke is accepted and Qt later calls
 * fixup, which writes the clamped number.
 */
#include "widgets/clamping_spin_box.h"

#include <algorithm>

namespace kronvik {

ClampingSpinBox::ClampingSpinBox(QWidget* parent) : QSpinBox(parent) {
  // Leaving the box, or Enter, turns a number above the range into the maximum.
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int ClampingSpinBox::TypedValue() const { return Clamped(cleanText()); }

int ClampingSpinBox::Clamped(const QString& text) const {
  // Empty or signed text counts as 0.
  if (!IsNumber(text)) return 0;
  bool fits = false;
  const qlonglong number = text.toLongLong(&fits);
  if (!fits) return maximum();  // more digits than any integer holds
  // In a range of 1 to 99, 250 gives 99; clamping before the cast keeps large numbers from
  // overflowing int.
  return static_cast<int>(std::clamp<qlonglong>(number, minimum(), maximum()));
}

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
  const QValidator::State state = QSpinBox::validate(input, pos);
  if (state == QValidator::Invalid && IsNumber(input.trimmed())) return QValidator::Intermediate;
  return state;
}

void ClampingSpinBox::fixup(QString& input) const {
  if (IsNumber(input.trimmed())) input = QString::number(Clamped(input.trimmed()));
  QSpinBox::fixup(input);
}

bool ClampingSpinBox::IsNumber(const QString& text) {
  // all_of is true for empty text, hence the separate test.
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace kronvik
