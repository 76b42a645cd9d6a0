#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/user_prompts.h"

namespace kronvik {

// The dialogs as message boxes captioned with the application title. Each box belongs to the
// program's active window, else to the owner, and stays above the always-on-top main window.
class MessageBoxPrompts : public UserPrompts {
  Q_DECLARE_TR_FUNCTIONS(MessageBoxPrompts)

 public:
  explicit MessageBoxPrompts(QString title) : m_title(std::move(title)) {}

  // The window boxes belong to while none of ours is active: the main window, once it exists.
  void SetOwner(QWidget* owner) { m_owner = owner; }
  // The program is being ended: nobody is there to answer. From now on questions get no
  // answer and messages go to the standard error output instead of a box.
  void EndQuestions() { m_ended = true; }

  SaveAnswer AskSave() override;
  bool AskOverwriteChangedFile() override;
  void ShowError(const QString& message) override;
  void Warn(const QString& message) override;
  void ShowInformation(const QString& message);

 private:
  int Exec(QMessageBox& box);
  // A message with an OK button, or on the standard error output once questions have ended.
  void ShowMessage(QMessageBox::Icon icon, const QString& text);

  QString m_title;
  QPointer<QWidget> m_owner;
  QPointer<QMessageBox> m_warning;
  bool m_ended = false;
};

}  // namespace kronvik
