#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace kronvik {

// A label that takes clicks (a ClickWatcher's) as a screen reader reads it: its text, and the
// click offered as the press action, since no key reaches it.
class PressableLabelAccessible : public QAccessibleWidget {
 public:
  explicit PressableLabelAccessible(QLabel* label);

  QString text(QAccessible::Text kind) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

  // The interface of a label with a ClickWatcher; none for any other object.
  static QAccessibleInterface* Factory(const QString& class_name, QObject* object);

 private:
  QLabel* Label() const;
};

}  // namespace kronvik
