#include "ui/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kronvik {
namespace {

constexpr QSize kSize(720, 600);
constexpr char kContentsAnchor[] = "contents";

}  // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), m_browser(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  setWindowTitle(tr("Kronvik Help"));
  setAttribute(Qt::WA_QuitOnClose, false);
  m_browser->setObjectName("HelpBrowser");
  m_browser->setAccessibleName(windowTitle());
  m_browser->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_browser);
  resize(kSize);
}

void HelpWindow::ShowContents(const QString& path) {
  // Brought back from the taskbar too: the user asked for the help again.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  // Setting the source opens the page at its top, also when it is open further down already.
  m_browser->setSource(QUrl::fromLocalFile(path));
  m_browser->scrollToAnchor(kContentsAnchor);
}

}  // namespace kronvik
