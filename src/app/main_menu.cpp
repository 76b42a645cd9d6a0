/*
 * Builds the popup menu top to bottom and hands back pointers to its items, which the caller can
 * connect and update. No action is connected here and none gets a Qt shortcut. The order of the
 * calls is the order on screen. The menu is a child of the window and its items belong to the
 * menus, so the returned pointers are valid no longer than the window.
 */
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
  // Without a command, or when the key table has no row for it, the item shows its caption alone.
  const KeyRow* key = command ? WindowKeyRow(*command) : nullptr;
  // Qt draws what follows a tab in the menu's shortcut column. Calling setShortcut instead would
  // make Qt trigger the action on that key as well, beside the key router.
  QAction* action = menu->addAction(key ? caption + '\t' + KeyText(key->key) : caption);
  action->setObjectName(name);
  return action;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const QString& caption) {
  QMenu* submenu = menu->addMenu(caption);
  submenu->setObjectName(name);
  // A menu's title is not its accessible name.
  submenu->setAccessibleName(caption);
  return submenu;
}

}  // namespace

MainMenu CreateMainMenu(QWidget* window, QMenu* hardware) {
  MainMenu m;
  m.menu = new QMenu(window);
  m.menu->setObjectName("MainMenu");
  m.menu->setAccessibleName(MainMenu::tr("Main Menu"));
  m.settings_action =
      AddItem(m.menu, "SettingsAction", MainMenu::tr("Configuration .."), Command::kSettings);
  m.protocol_action =
      AddItem(m.menu, "ProtocolAction", MainMenu::tr("Protocol .."), Command::kProtocolWindow);
  m.export_csv_action = AddItem(m.menu, "ExportCsvAction", MainMenu::tr("Export CSV .."));
  m.edit_protocol_action =
      AddItem(m.menu, "EditProtocolAction", MainMenu::tr("Notepad .."), Command::kEditProtocol);
  m.edit_protocol_action->setVisible(false);
  // Two items read "Reset"; the second argument of tr keeps them apart for translators, who may
  // need different words for the stopwatch and the best time.
  m.reset_action =
      AddItem(m.menu, "ResetAction", MainMenu::tr("Reset", "the stopwatch"), Command::kForcedReset);
  m.zoom_action = AddItem(m.menu, "ZoomAction", MainMenu::tr("Zoom"), Command::kZoom);
  m.best_menu = AddSubmenu(m.menu, "BestMenu", MainMenu::tr("Best"));
  m.show_best_action = AddItem(m.best_menu, "ShowBestAction", MainMenu::tr("Show"));
  m.show_best_action->setCheckable(true);
  m.clear_best_action =
      AddItem(m.best_menu, "ClearBestAction", MainMenu::tr("Reset", "the best time"));
  // Adding an existing menu does not make this one its owner, so the hardware menu must be kept
  // alive by whoever made it.
  m.menu->addMenu(hardware);
  m.help_menu = AddSubmenu(m.menu, "HelpMenu", MainMenu::tr("Help"));
  m.help_action = AddItem(m.help_menu, "HelpAction", MainMenu::tr("Kronvik Help"), Command::kHelp);
  m.calendar_action = AddItem(m.help_menu, "CalendarAction", MainMenu::tr("Calendar"));
  m.calendar_action->setCheckable(true);
  m.help_menu->addSeparator();
  m.about_action = AddItem(m.help_menu, "AboutAction", MainMenu::tr("About"), Command::kAbout);
  m.menu->addSeparator()->setObjectName("MenuSeparator");
  m.quit_action = AddItem(m.menu, "QuitAction", MainMenu::tr("Exit"));
  return m;
}

}  // namespace kronvik
