#pragma once

class QAction;
class QMenu;
class QWidget;

namespace kronvik {

// The popup menu `PopupMenu1` and its items. The keys beside the captions are text only:
// the hidden command menu runs them.
struct PopupMenu {
  QMenu* PopupMenu1 = nullptr;
  QAction* Configuration1 = nullptr;
  QAction* Protocol1 = nullptr;
  QAction* ExportCsv1 = nullptr;
  QAction* Notepad1 = nullptr;  // never shown; Ctrl+N reaches the command
  QAction* cmd_Reset = nullptr;
  QAction* cmd_Zoom = nullptr;
  QMenu* Best1 = nullptr;
  QAction* BestShow1 = nullptr;
  QAction* BestReset1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* KronvikHelp1 = nullptr;
  QAction* Calendar1 = nullptr;
  QAction* About1 = nullptr;
  QAction* Exit1 = nullptr;
};

// Builds the menu in its order, with the Hardware submenu in its place.
PopupMenu CreatePopupMenu(QWidget* window, QMenu* hardware);

}  // namespace kronvik
