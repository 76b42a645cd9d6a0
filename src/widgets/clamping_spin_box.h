#pragma once

#include <QSpinBox>

namespace kronvik {

// A spin box that takes a number typed above its range and brings it down to the maximum,
// where QSpinBox refuses the digit that leaves the range and keeps the number cut short.
class ClampingSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit ClampingSpinBox(QWidget* parent = nullptr);

  // The value the text shows now, before the box has corrected it: a number above the range
  // is the maximum, a text that is no number at all is 0.
  int TypedValue() const;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  int Clamped(const QString& text) const;
  static bool IsNumber(const QString& text);
};

}  // namespace kronvik
