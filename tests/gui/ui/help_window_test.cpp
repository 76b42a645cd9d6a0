/*
 * Checks which help page is chosen for a program and language, and where the help window opens it.
 * The lookup tests lay out small folder trees and compare the path found or the error text. The
 * window tests show a long page, scroll away and show it again, reading the line at the top of the
 * view to see where it stands.
 */
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include "ui/help_file_lookup.h"
#include "ui/help_window.h"
#include "ui/started_program.h"

namespace kronvik {
namespace {

// Creates the folders on the way, so a row can name files in bin or doc directly. A failed check
// leaves only this helper, but the test is still marked as failed.
void WriteFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// A page whose contents lie well below its top.
QByteArray Page(bool with_contents_anchor) {
  QByteArray page = "<html><body><p>Preface</p>";
  // Enough lines to keep the preface and the contents from being in view together, so the top line
  // tells which of them the page opened at.
  for (int i = 0; i < 100; ++i) page += "<p>Introduction line</p>";
  page += with_contents_anchor ? "<h1 id=\"contents\">Contents</h1>" : "<h1>Contents</h1>";
  // Text below the heading lets it scroll right up to the top; on a page ending there the scroll
  // bar would stop earlier.
  for (int i = 0; i < 200; ++i) page += "<p>Body line</p>";
  return page + "</body></html>";
}

// The text of the line at the top of the browser's view.
QString TopLine(QTextBrowser& browser) {
  return browser.cursorForPosition(QPoint(10, 5)).block().text();
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The files are created under a temporary folder, with doc passed as the additional folder; an
  // empty found means that no page may be found.
  void besideTheProgramFirstThenTheOtherFolders_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");
    QTest::newRow("both") << "bin/kronvik"
                          << "" << QStringList{"bin/kronvik.html", "doc/kronvik.html"}
                          << "bin/kronvik.html";
    QTest::newRow("installed only") << "bin/kronvik"
                                    << "" << QStringList{"doc/kronvik.html"} << "doc/kronvik.html";
    // The page follows the program's name without its suffix: timer.bin looks for timer.html and
    // passes over kronvik.html, although that lies beside it.
    QTest::newRow("named after the program")
        << "bin/timer.bin"
        << "" << QStringList{"bin/kronvik.html", "doc/timer.html"} << "doc/timer.html";
    // Creating the file x inside makes bin/kronvik.html itself a folder.
    QTest::newRow("a folder is no file") << "bin/kronvik"
                                         << "" << QStringList{"bin/kronvik.html/x"} << "";
    QTest::newRow("none") << "bin/kronvik"
                          << "" << QStringList{} << "";
    QTest::newRow("the user's language first")
        << "bin/kronvik"
        << "de" << QStringList{"bin/kronvik.html", "bin/kronvik.de.html"} << "bin/kronvik.de.html";
    QTest::newRow("English where the language has no page")
        << "bin/kronvik"
        << "fr" << QStringList{"bin/kronvik.html", "bin/kronvik.de.html"} << "bin/kronvik.html";
    // A German page is not offered to a user for whom no language is set, even when it is the only
    // one.
    QTest::newRow("English only without a language")
        << "bin/kronvik"
        << "" << QStringList{"bin/kronvik.de.html"} << "";
    QTest::newRow("the language's page named after the program")
        << "bin/timer"
        << "de" << QStringList{"doc/kronvik.de.html", "doc/timer.de.html"} << "doc/timer.de.html";
  }

  void besideTheProgramFirstThenTheOtherFolders() {
    QFETCH(QString, program);
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir dir;
    for (const QString& file : files) WriteFile(dir.filePath(file), Page(true));

    const auto lookup = HelpFileLookup::Find(StartedProgramFiles(dir.filePath(program)),
                                             {dir.filePath("doc")}, language);
    // An empty name needs its own case, since filePath("") would give the folder and not an empty
    // string.
    QCOMPARE(lookup.found, found.isEmpty() ? QString() : dir.filePath(found));
  }

  // No page is created, so the lookup fails; each additional folder tried is joined to the text
  // with "or".
  void theErrorNamesEveryPathTried() {
    QTemporaryDir dir;
    const ProgramFiles program = StartedProgramFiles(dir.filePath("bin/kronvik"));
    QCOMPARE(HelpFileLookup::Find(program, {}).ErrorText(),
             "Cannot open help file \"" + dir.filePath("bin/kronvik.html") + '"');
    QCOMPARE(HelpFileLookup::Find(program, {dir.filePath("doc")}).ErrorText(),
             "Cannot open help file \"" + dir.filePath("bin/kronvik.html") + "\" or \"" +
                 dir.filePath("doc/kronvik.html") + '"');
  }

  void opensAtTheContentsEveryTime() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kronvik.html");
    WriteFile(path, Page(true));
    HelpWindow window;
    auto* browser = window.findChild<QTextBrowser*>();
    QVERIFY(browser);

    window.ShowContents(path);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), "Kronvik Help");
    QCOMPARE(browser->source(), QUrl::fromLocalFile(path));
    QCOMPARE(TopLine(*browser), "Contents");

    // Scrolling to the end first makes sure the second showing has to move the view back.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    window.close();
    window.ShowContents(path);
    QVERIFY(window.isVisible());
    QCOMPARE(TopLine(*browser), "Contents");
  }

  void aPageWithoutContentsOpensAtItsTop() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kronvik.html");
    WriteFile(path, Page(false));
    HelpWindow window;
    auto* browser = window.findChild<QTextBrowser*>();
    window.ShowContents(path);
    QCOMPARE(TopLine(*browser), "Preface");

    // This time the window stays open, so the return to the top cannot come from closing it.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    window.ShowContents(path);
    QCOMPARE(TopLine(*browser), "Preface");
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::HelpWindowTest)
#include "help_window_test.moc"
