#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/started_program.h"

namespace kronvik {

class StartedProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void theNameIsTheOneItWasStartedBy() {
    QTemporaryDir bin;
    const QString link = bin.filePath("timer2");
    QVERIFY(QFile::link("/usr/bin/true", link));
    qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin");
    const QString resolved = "/opt/kronvik/kronvik";
    struct Row {
      QByteArray argv0;
      QString expected;
    };
    const Row rows[] = {
        {QFile::encodeName(link), link},                                 // a link keeps its name
        {"timer2", link},                                                // found in the PATH
        {"sub/timer3.bin", QDir::current().filePath("sub/timer3.bin")},  // relative to here
        {"timer4", "/opt/kronvik/timer4"},  // not in the PATH: beside the executable
        {"", resolved},
    };
    for (const Row& row : rows) QCOMPARE(StartedProgramPath(row.argv0, resolved), row.expected);
  }

  // Replacement characters stand for the bytes of a folder name that is not UTF-8.
  void anUndecodableFolderKeepsTheName() {
    const QString path = StartedProgramPath("/tmp/\xFF\xFE/timer5.exe", QString());
    QCOMPARE(QFileInfo(path).completeBaseName(), QString("timer5"));
    QCOMPARE(QFileInfo(StartedProgramPath("", QString())).completeBaseName(), QString("kronvik"));
  }

  // The name leaves out only the last extension; the folders are the user's, the data folder
  // the program's own among them.
  void theFilesFollowTheNameAndTheUsersFolders() {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    const ProgramFiles files = StartedProgramFiles("/opt/bin/timer.v2.bin");
    QCOMPARE(files.name, std::string("timer.v2"));
    QCOMPARE(files.ProgramFolder(), std::string("/opt/bin"));
    QCOMPARE(QString::fromStdString(files.SettingsFile()), home.filePath("config/timer.v2.conf"));
    QCOMPARE(QString::fromStdString(files.data_folder), home.filePath("data/timer.v2"));
  }
};

}  // namespace kronvik

QTEST_GUILESS_MAIN(kronvik::StartedProgramTest)
#include "started_program_test.moc"
