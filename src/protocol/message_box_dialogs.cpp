#include "protocol/message_box_dialogs.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace kronvik {

bool MessageBoxDialogs::AskSave() {
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                  "File not saved !\nSave file ?", QMessageBox::Ok | QMessageBox::Cancel);
  return box.exec() == QMessageBox::Ok;
}

void MessageBoxDialogs::ShowError(const QString& message) {
  // The standard error box ends every message with a full stop.
  const QString text = message.endsWith('.') ? message : message + '.';
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace kronvik
