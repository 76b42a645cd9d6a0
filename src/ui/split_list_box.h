#pragma once

#include <QComboBox>

namespace kronvik {

// The drop-down split list; tells when its drop-down closes so the display can repaint.
class SplitListBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;
  void hidePopup() override;

 signals:
  void ClosedUp();
};

}  // namespace kronvik
