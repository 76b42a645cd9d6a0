/*
 * Builds the edit menu from a table, runs it and turns the chosen entry back into a command, which
 * travels as the action's data.
 */
#include "widgets/edit_menu.h"

#include <QCoreApplication>
#include <QMenu>

namespace kronvik {

TextAction ChooseEditCommand(QWidget* parent, const QPoint& global, const EditMenuState& state) {
  struct Item {
    const char* text;  // none for a separator
    TextAction command;
    bool enabled;
  };
  // Undo, Redo, Cut and Paste need an editable text; Copy and Select All also work in a read-only
  // one.
  const Item items[] = {
      {QT_TRANSLATE_NOOP("EditMenu", "&Undo"), TextAction::kUndo, state.editable && state.can_undo},
      {QT_TRANSLATE_NOOP("EditMenu", "&Redo"), TextAction::kRedo, state.editable && state.can_redo},
      {nullptr, TextAction::kType, false},
      {QT_TRANSLATE_NOOP("EditMenu", "Cu&t"), TextAction::kCut, state.editable && state.selected},
      {QT_TRANSLATE_NOOP("EditMenu", "&Copy"), TextAction::kCopy, state.selected},
      {QT_TRANSLATE_NOOP("EditMenu", "&Paste"), TextAction::kPaste,
       state.editable && state.pastable},
      {nullptr, TextAction::kType, false},
      {QT_TRANSLATE_NOOP("EditMenu", "Select All"), TextAction::kSelectAll, state.has_text},
  };
  QMenu menu(parent);
  for (const Item& item : items) {
    if (item.text == nullptr) {
      menu.addSeparator();
      continue;
    }
    // QT_TRANSLATE_NOOP only marks the text; the lookup happens here and must name the same
    // context.
    QAction* action = menu.addAction(QCoreApplication::translate("EditMenu", item.text));
    action->setEnabled(item.enabled);
    action->setData(static_cast<int>(item.command));
  }
  // exec() blocks until the menu closes and gives null when nothing was chosen. The action belongs
  // to the menu, so its data is read before the menu goes.
  const QAction* chosen = menu.exec(global);
  return chosen != nullptr ? static_cast<TextAction>(chosen->data().toInt()) : TextAction::kType;
}

}  // namespace kronvik
