#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <optional>

#include "app/key_shortcut_code.h"
#include "core/keys/key_table.h"

namespace kronvik {
namespace {

// An item whose command's key shows beside its caption without being a shortcut of the menu.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 std::optional<Command> command = std::nullopt) {
  const KeyRow* key = command ? WindowKeyRow(*command) : nullptr;
  QAction* action = menu->addAction(key ? caption + '\t' + KeyText(key->key) : caption);
  action->setObjectName(name);
  return action;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const QString& caption) {
  QMenu* submenu = menu->addMenu(caption);
  submenu->setObjectName(name);
  return submenu;
}

}  // namespace

MainMenu CreateMainMenu(QWidget* window, QMenu* hardware) {
  MainMenu m;
  m.menu = new QMenu(window);
  m.menu->setObjectName("MainMenu");
  m.settings_action = AddItem(m.menu, "SettingsAction", "Configuration ..", Command::kSettings);
  m.protocol_action = AddItem(m.menu, "ProtocolAction", "Protocol ..", Command::kProtocolWindow);
  m.export_csv_action = AddItem(m.menu, "ExportCsvAction", "Export CSV ..");
  m.edit_protocol_action =
      AddItem(m.menu, "EditProtocolAction", "Notepad ..", Command::kEditProtocol);
  m.edit_protocol_action->setVisible(false);
  m.reset_action = AddItem(m.menu, "ResetAction", "Reset", Command::kForcedReset);
  m.zoom_action = AddItem(m.menu, "ZoomAction", "Zoom", Command::kZoom);
  m.best_menu = AddSubmenu(m.menu, "BestMenu", "Best");
  m.show_best_action = AddItem(m.best_menu, "ShowBestAction", "Show");
  m.show_best_action->setCheckable(true);
  m.clear_best_action = AddItem(m.best_menu, "ClearBestAction", "Reset");
  m.menu->addMenu(hardware);
  m.help_menu = AddSubmenu(m.menu, "HelpMenu", "Help");
  m.help_action = AddItem(m.help_menu, "HelpAction", "Kronvik Help", Command::kHelp);
  m.calendar_action = AddItem(m.help_menu, "CalendarAction", "Calendar");
  m.calendar_action->setCheckable(true);
  m.help_menu->addSeparator();
  m.about_action = AddItem(m.help_menu, "AboutAction", "About", Command::kAbout);
  m.menu->addSeparator()->setObjectName("MenuSeparator");
  m.quit_action = AddItem(m.menu, "QuitAction", "Exit");
  return m;
}

}  // namespace kronvik
