/*
 * Checks where the protocol file goes: beside the program if that folder can be written, otherwise
 * in the user's data folder, and how a configured path is resolved against that default.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "ui/protocol_path.h"
#include "ui/started_program.h"

namespace kronvik {

class ProtocolPathTest : public QObject {
  Q_OBJECT

 private slots:
  void programDirectoryWhenWritableElseUserData() {
    QTemporaryDir dir;
    const QString data = dir.filePath("data/kronvik");
    QCOMPARE(DefaultProtocolPath(dir.path(), data), dir.filePath("Protocol.txt"));
    // The data folder is created only when it is needed.
    QVERIFY(!QFileInfo::exists(data));

    // The program folder does not exist here, so the data folder is used and must be made.
    QCOMPARE(DefaultProtocolPath(dir.filePath("no/such/dir"), data), data + "/Protocol.txt");
    QVERIFY(QFileInfo(data).isDir());
  }

  // A relative path is found where the default protocol is, wherever the program started.
  void aRelativePathLiesBesideTheDefault() {
    QCOMPARE(ResolvedProtocolPath("Protocol.txt", "/opt/kronvik/Protocol.txt"),
             QString("/opt/kronvik/Protocol.txt"));
    // The path is also tidied: "runs/.." cancels out, leaving /data/day.txt.
    QCOMPARE(ResolvedProtocolPath("runs/../day.txt", "/data/Protocol.txt"),
             QString("/data/day.txt"));
    QCOMPARE(ResolvedProtocolPath("/mnt/Protocol.txt", "/data/Protocol.txt"),
             QString("/mnt/Protocol.txt"));
    // An empty path stays empty and does not become the folder.
    QCOMPARE(ResolvedProtocolPath("", "/data/Protocol.txt"), QString());
  }

  void theProgramsOwnDirectory() {
    QTemporaryDir dir;
    QCOMPARE(DefaultProtocolPathFor(StartedProgramFiles(dir.filePath("kronvik"))),
             dir.filePath("Protocol.txt"));
  }
};

}  // namespace kronvik

QTEST_GUILESS_MAIN(kronvik::ProtocolPathTest)
#include "protocol_path_test.moc"
