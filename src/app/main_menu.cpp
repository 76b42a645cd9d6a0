#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace kronvik {
namespace {

// An item whose key shows beside its caption without being a shortcut of the menu.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QString& key = QString()) {
  QAction* action = menu->addAction(key.isEmpty() ? caption : caption + '\t' + key);
  action->setObjectName(name);
  return action;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const QString& caption) {
  QMenu* submenu = menu->addMenu(caption);
  submenu->setObjectName(name);
  return submenu;
}

}  // namespace

PopupMenu CreatePopupMenu(QWidget* window, QMenu* hardware) {
  PopupMenu m;
  m.PopupMenu1 = new QMenu(window);
  m.PopupMenu1->setObjectName("PopupMenu1");
  m.Configuration1 = AddItem(m.PopupMenu1, "Configuration1", "Configuration ..", "Ctrl+C");
  m.Protocol1 = AddItem(m.PopupMenu1, "Protocol1", "Protocol ..", "Ctrl+P");
  m.ExportCsv1 = AddItem(m.PopupMenu1, "ExportCsv1", "Export CSV ..");
  m.Notepad1 = AddItem(m.PopupMenu1, "Notepad1", "Notepad ..", "Ctrl+N");
  m.Notepad1->setVisible(false);
  m.cmd_Reset = AddItem(m.PopupMenu1, "cmd_Reset", "Reset", "0");
  m.cmd_Zoom = AddItem(m.PopupMenu1, "cmd_Zoom", "Zoom", "Ctrl+Z");
  m.Best1 = AddSubmenu(m.PopupMenu1, "Best1", "Best");
  m.BestShow1 = AddItem(m.Best1, "BestShow1", "Show");
  m.BestShow1->setCheckable(true);
  m.BestReset1 = AddItem(m.Best1, "BestReset1", "Reset");
  m.PopupMenu1->addMenu(hardware);
  m.Help1 = AddSubmenu(m.PopupMenu1, "Help1", "Help");
  m.KronvikHelp1 = AddItem(m.Help1, "KronvikHelp1", "Kronvik Help", "F1");
  m.Calendar1 = AddItem(m.Help1, "Calendar1", "Calendar");
  m.Calendar1->setCheckable(true);
  m.Help1->addSeparator();
  m.About1 = AddItem(m.Help1, "About1", "About", "Ctrl+A");
  m.PopupMenu1->addSeparator()->setObjectName("N2");
  m.Exit1 = AddItem(m.PopupMenu1, "Exit1", "Exit");
  return m;
}

}  // namespace kronvik
