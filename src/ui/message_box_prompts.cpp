#include "ui/message_box_prompts.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace kronvik {
namespace {

void Print(const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); }

}  // namespace

int MessageBoxPrompts::Exec(QMessageBox& box) {
  QWidget* active = QApplication::activeWindow();
  QWidget* owner = active ? active : m_owner.data();
  // Owned, the box opens over its window; without an owner (early in the start-up) it still
  // must not open behind the always-on-top main window.
  box.setParent(owner, box.windowFlags() | Qt::WindowStaysOnTopHint);
  return box.exec();
}

SaveAnswer MessageBoxPrompts::AskSave() {
  if (m_ended) return SaveAnswer::kNone;
  QMessageBox box(QMessageBox::Question, m_title, tr("File not saved !\nSave file ?"),
                  QMessageBox::Ok | QMessageBox::Cancel);
  const int button = Exec(box);
  // A signal to end the program closes the box without an answer.
  if (m_ended) return SaveAnswer::kNone;
  return button == QMessageBox::Ok ? SaveAnswer::kSave : SaveAnswer::kDiscard;
}

bool MessageBoxPrompts::AskOverwriteChangedFile() {
  if (m_ended) return false;
  QMessageBox box(QMessageBox::Warning, m_title,
                  tr("The file was changed by another program since it was read.\n"
                     "Save this text over it? The other program's changes are lost."),
                  QMessageBox::Save | QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Cancel);
  const int button = Exec(box);
  return !m_ended && button == QMessageBox::Save;
}

void MessageBoxPrompts::ShowMessage(QMessageBox::Icon icon, const QString& text) {
  if (m_ended) {
    Print(text);
    return;
  }
  QMessageBox box(icon, m_title, text, QMessageBox::Ok);
  Exec(box);
}

void MessageBoxPrompts::ShowError(const QString& message) {
  // The standard error box ends every message with a full stop.
  ShowMessage(QMessageBox::Critical, message.endsWith('.') ? message : message + '.');
}

void MessageBoxPrompts::Warn(const QString& message) {
  if (m_ended) {
    Print(message);
    return;
  }
  if (!m_warning) {
    QWidget* active = QApplication::activeWindow();
    m_warning = new QMessageBox(QMessageBox::Warning, m_title, message, QMessageBox::Ok,
                                active ? active : m_owner.data());
    m_warning->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_warning->setAttribute(Qt::WA_DeleteOnClose);
    // Modeless and without the focus: Enter and the other keys keep working the stopwatch
    // while it shows, instead of closing the box.
    m_warning->setWindowModality(Qt::NonModal);
    m_warning->setAttribute(Qt::WA_ShowWithoutActivating);
  }
  m_warning->setText(message);
  m_warning->show();
}

void MessageBoxPrompts::ShowInformation(const QString& message) {
  ShowMessage(QMessageBox::Information, message);
}

}  // namespace kronvik
