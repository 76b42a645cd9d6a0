#pragma once

#include <QAccessibleObject>
#include <QList>

class QWidget;

namespace kronvik {

// The application as a screen reader reads it: Qt's own, which lists the top-level windows
// but leaves out the popup menus, and the popup menus open on the screen after them.
class AccessibleApplication : public QAccessibleApplication {
 public:
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // Gives the application this interface; before the QApplication is made, or Qt's own serves.
  static void Install();

 private:
  static QList<QWidget*> OpenPopups();
};

}  // namespace kronvik
