/*
 * Lets QComboBox hide the popup first, then emits ClosedUp.
 */
#include "ui/split_list_box.h"

namespace kronvik {

void SplitListBox::hidePopup() {
  QComboBox::hidePopup();
  emit ClosedUp();
}

}  // namespace kronvik
