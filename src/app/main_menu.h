#pragma once

#include <QCoreApplication>

class QAction;
class QMenu;
class QWidget;

namespace kronvik {

// The popup menu `menu` and its items. The keys beside the captions come from the key table and
// are text only: the key router runs them.
struct MainMenu {
  Q_DECLARE_TR_FUNCTIONS(MainMenu)

 public:
  QMenu* menu = nullptr;
  QAction* settings_action = nullptr;
  QAction* protocol_action = nullptr;
  QAction* export_csv_action = nullptr;
  QAction* edit_protocol_action = nullptr;  // never shown; Ctrl+N reaches the command
  QAction* reset_action = nullptr;
  QAction* zoom_action = nullptr;
  QMenu* best_menu = nullptr;
  QAction* show_best_action = nullptr;
  QAction* clear_best_action = nullptr;
  QMenu* help_menu = nullptr;
  QAction* help_action = nullptr;
  QAction* calendar_action = nullptr;
  QAction* about_action = nullptr;
  QAction* quit_action = nullptr;
};

// Builds the menu in its order, with the Hardware submenu in its place.
MainMenu CreateMainMenu(QWidget* window, QMenu* hardware);

}  // namespace kronvik
