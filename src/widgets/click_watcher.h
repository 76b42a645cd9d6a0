#pragma once

#include <QObject>

class QWidget;

namespace kronvik {

// Gives a plain control (a label, a swatch, an edit box) the clicks of a button, where no Qt
// button fits: a click is a left press and a left release inside the control; a double-click
// is one made with the left button. Controls that are buttons derive from QAbstractButton.
// A screen reader may press the control too (PressableLabelAccessible).
class ClickWatcher : public QObject {
  Q_OBJECT

 public:
  explicit ClickWatcher(QWidget* target);

  // What a press from a screen reader does: the click, or the double-click where the control
  // takes only that.
  void Press();

 signals:
  void Clicked();
  void DoubleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_target;
  bool m_left_pressed = false;
};

}  // namespace kronvik
