#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <functional>

#include "ui/about_details.h"

class QLabel;
class QPushButton;
class QUrl;

namespace kronvik {

// The About box: the program's icon, name, version and picture, and links to its makers.
// Created hidden at start-up and shown modally, centred on its owner, as often as asked.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  // Hands an address to the desktop (mail program, browser). Failures are not reported.
  using UrlOpener = std::function<void(const QUrl&)>;

  // The box of this build: the application's icon, addresses opened on the desktop.
  explicit AboutDialog(QWidget* owner = nullptr);
  AboutDialog(const AboutDetails& details, const QIcon& icon, UrlOpener open_url,
              QWidget* owner = nullptr);

 signals:
  // After every close, however it was closed.
  void Closed();
  // The web label when the build names no web address. The box has closed by then, so the
  // help is not blocked behind it.
  void HelpRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // A fixed dialog: a window manager that offers to minimise it anyway (openbox takes the
  // main window with it) is refused.
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls(const QIcon& icon);
  void MailMakers();
  void OpenWebsite();

  // Blue with a hand cursor; a click on it runs open.
  void MakeLink(QLabel* label, void (AboutDialog::*open)());

  AboutDetails m_details;
  UrlOpener m_open_url;
  QPushButton* m_ok = nullptr;
};

}  // namespace kronvik
