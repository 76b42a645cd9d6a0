#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace kronvik {

// Our own window for the HTML help page: links within the page are followed here, links
// to the web go to the desktop's browser.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own that closes with its owner and never ends the program itself.
  explicit HelpWindow(QWidget* owner = nullptr);

  // Shows the page at path scrolled to its contents (the anchor "contents", else the top)
  // and brings the window to the front.
  void ShowContents(const QString& path);

 private:
  QTextBrowser* m_browser = nullptr;
};

}  // namespace kronvik
