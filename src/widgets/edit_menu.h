#pragma once

#include "widgets/text_key.h"

class QPoint;
class QWidget;

namespace kronvik {

// Which commands of a text's edit menu can be carried out now.
struct EditMenuState {
  bool can_undo = false;
  bool can_redo = false;
  bool editable = false;
  bool selected = false;
  bool pastable = false;
  bool has_text = false;
};

// Shows a text's edit menu at the global point and gives the command chosen: undo, redo, cut,
// copy, paste or select all; kType when none was.
TextAction ChooseEditCommand(QWidget* parent, const QPoint& global, const EditMenuState& state);

}  // namespace kronvik
