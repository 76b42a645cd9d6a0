#include "widgets/edit_menu.h"

#include <QMenu>

namespace kronvik {

TextAction ChooseEditCommand(QWidget* parent, const QPoint& global, const EditMenuState& state) {
  struct Item {
    const char* text;  // none for a separator
    TextAction command;
    bool enabled;
  };
  const Item items[] = {
      {"&Undo", TextAction::kUndo, state.editable && state.can_undo},
      {"&Redo", TextAction::kRedo, state.editable && state.can_redo},
      {nullptr, TextAction::kType, false},
      {"Cu&t", TextAction::kCut, state.editable && state.selected},
      {"&Copy", TextAction::kCopy, state.selected},
      {"&Paste", TextAction::kPaste, state.editable && state.pastable},
      {nullptr, TextAction::kType, false},
      {"Select All", TextAction::kSelectAll, state.has_text},
  };
  QMenu menu(parent);
  for (const Item& item : items) {
    if (item.text == nullptr) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(item.text);
    action->setEnabled(item.enabled);
    action->setData(static_cast<int>(item.command));
  }
  const QAction* chosen = menu.exec(global);
  return chosen != nullptr ? static_cast<TextAction>(chosen->data().toInt()) : TextAction::kType;
}

}  // namespace kronvik
