/*
 * Runs QtSettingsStore against real INI files in temporary directories. A test either writes
 * values through the store, closes it and opens it again to read them back, or writes the raw
 * bytes itself first and checks how the typed reads judge them. Open(true) may create the file and
 * its directories, while Open(false) needs a file that is already there. Reads return a status
 * beside the value, which keeps a missing key, a value of the wrong kind and an empty text apart.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/unprivileged_files.h"
#include "ui/qt_settings_store.h"
#include "ui/started_program.h"

namespace kronvik {
namespace {

// A file that cannot be opened gives empty bytes, just as an empty file does, so a caller's
// contains check fails in both cases.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QFile closes when the function returns, so the bytes are on disk before a store opens the
// path. A failed QVERIFY leaves just this helper, and the calling test goes on.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class QtSettingsStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void programKeyIsAnIniFileNamedAfterTheExecutable() {
    QTemporaryDir config;
    // Set before the store is made, so that the file lands in the temporary directory and not in
    // the user's own configuration.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const auto store = QtSettingsStore::ForProgram(StartedProgramFiles("/opt/bin/kronvik2"));
    QVERIFY(!store->Open(false));  // first run
    QVERIFY(store->Open(true));
    QVERIFY(store->WriteInteger("Left", 1));
    store->Close();
    QVERIFY(QFile::exists(config.path() + "/kronvik2.conf"));
    QVERIFY(store->Open(false));
    QCOMPARE(store->ReadInteger("Left").value, 1);
  }

  void integersFlagsAndTextsKeepTheirKinds() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/new/sub/k.conf";
    QtSettingsStore store(path, QSettings::IniFormat);
    QVERIFY(store.Open(true));  // creates the missing directories
    // The lowest int32_t is spelled as a difference because 2147483648 does not fit an int, and
    // the negated literal would take a wider type.
    QVERIFY(store.WriteInteger("Left", -2147483647 - 1));
    QVERIFY(store.WriteFlag("Sound", true));
    // A UTF-8 letter, a blank, a comma and an equals sign in one text: characters the INI format
    // has to escape or quote to get back unchanged.
    QVERIFY(store.WriteText("FileName", "/home/j\xC3\xBCrgen/a, b=c.txt"));
    QVERIFY(store.WriteText("Fon", ""));
    QVERIFY(store.WriteText("Date", "15.12.2026"));
    store.Close();

    const QByteArray ini = ReadAll(path);
    // The line break in the pattern pins the end of the value. The flag must stand in the file as
    // 1, not as true.
    QVERIFY2(ini.contains("Left=-2147483648\n"), ini.constData());
    QVERIFY2(ini.contains("Sound=1\n"), ini.constData());

    QVERIFY(store.Open(false));
    const StoreRead<int32_t> left = store.ReadInteger("Left");
    QCOMPARE(left.status, ReadStatus::kOk);
    QCOMPARE(left.value, -2147483647 - 1);
    QCOMPARE(store.ReadFlag("Sound").value, true);
    QCOMPARE(store.ReadText("FileName").value, std::string("/home/j\xC3\xBCrgen/a, b=c.txt"));
    const StoreRead<std::string> background_picture = store.ReadText("Fon");
    QCOMPARE(background_picture.status, ReadStatus::kOk);
    QCOMPARE(background_picture.value, std::string());
    QCOMPARE(store.ReadText("Date").value, std::string("15.12.2026"));
    store.Close();
  }

  void readsTellMissingFromWrongKind() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/k.conf";
    // Each value is a case of its own: no number, one above the int32_t maximum of 2147483647, a
    // leading blank, hexadecimal digits, a number far below the minimum, QSettings' notation for a
    // byte array, and a text that happens to be all digits.
    WriteAll(path,
             "[General]\nLeft=abc\nTop=2147483648\nZoom= 12\nPort=0x10\nColor=-99999999999\n"
             "Fon=@ByteArray(ab)\nDate=12\n");
    QtSettingsStore store(path, QSettings::IniFormat);
    QVERIFY(store.Open(false));
    QCOMPARE(store.ReadInteger("Left").status, ReadStatus::kWrongKind);
    // Integer data longer than four bytes cannot be got, like a missing value.
    QCOMPARE(store.ReadInteger("Top").status, ReadStatus::kMissing);
    QCOMPARE(store.ReadInteger("Color").status, ReadStatus::kMissing);
    QCOMPARE(store.ReadInteger("Zoom").value, 12);
    QCOMPARE(store.ReadInteger("Port").status, ReadStatus::kWrongKind);
    QCOMPARE(store.ReadInteger("Alg").status, ReadStatus::kMissing);
    QCOMPARE(store.ReadFlag("Sound").status, ReadStatus::kMissing);
    QCOMPARE(store.ReadText("Fon").status, ReadStatus::kWrongKind);
    QCOMPARE(store.ReadText("Date").value, std::string("12"));
    QCOMPARE(store.ReadText("FileName").status, ReadStatus::kMissing);
    store.Close();
  }

  // The INI format reads an unquoted text with commas as a list; a path typed by hand is
  // still the text it was.
  void handWrittenTextsWithCommasReadAsWritten() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/k.conf";
    const char* const texts[] = {"/data/runs, 2024/P.txt", "a,b", "a  ,b,", "x,\"y, z\""};
    QByteArray ini = "[General]\n";
    // Gives lines such as "T1 = a,b" with two blanks at the end. The blanks around the value must
    // go, but those inside "a  ,b," and its last comma must stay.
    for (int i = 0; i < 4; ++i) ini += "T" + QByteArray::number(i) + " = " + texts[i] + "  \n";
    // The same key in a group of its own, as the course's list of stations, holds other text.
    ini += "[Course]\nT1 = start, finish\n";
    WriteAll(path, ini);
    QtSettingsStore store(path, QSettings::IniFormat);
    QVERIFY(store.Open(false));
    for (int i = 0; i < 4; ++i) {
      const std::string name = std::string("T").append(std::to_string(i));
      const StoreRead<std::string> read = store.ReadText(name);
      QCOMPARE(read.status, ReadStatus::kOk);
      QCOMPARE(read.value, std::string(texts[i]));
    }
    // A slash separates group and key. T1 without a group gave "a,b" above, so a lookup by the
    // bare key name alone would mix up the two.
    QCOMPARE(store.ReadText("Course/T1").value, std::string("start, finish"));
    store.Close();
  }

  // A key that cannot be opened is a first run: defaults, no message.
  void unreadableFileDoesNotOpen() {
    QTemporaryDir dir;
    // QTemporaryDir makes its directory for the owner alone. Others may now read and enter it, so
    // the file's own rights decide whether it opens.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    const QString path = dir.path() + "/k.conf";
    WriteAll(path, "[General]\nLeft=1\n");
    // An empty set takes the rights from the owner too.
    QFile::setPermissions(path, {});
    QtSettingsStore store(path, QSettings::IniFormat);
    UnprivilegedFiles as_user;
    QVERIFY(!store.Open(false));
    QVERIFY(!store.Open(true));
  }

  void fileSpoiltByHandDoesNotBlockTheSave() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/k.conf";
    // The last group header lacks its closing bracket, which is a format error for QSettings.
    // Opening for writing must still work, and the new value must replace the old 1.
    WriteAll(path, "[General]\nLeft=1\n[broken\n");
    QtSettingsStore store(path, QSettings::IniFormat);
    QVERIFY(store.Open(true));
    QVERIFY(store.WriteInteger("Left", 5));
    store.Close();
    QVERIFY(store.Open(false));
    QCOMPARE(store.ReadInteger("Left").value, 5);
    store.Close();
  }

  void keyThatCannotBeCreatedDoesNotOpen() {
    // /dev/null is a device and no directory, so nothing can be created below it, whatever rights
    // the user has.
    QtSettingsStore store("/dev/null/k.conf", QSettings::IniFormat);
    QVERIFY(!store.Open(true));
    // Writing to a store that did not open reports false.
    QVERIFY(!store.WriteInteger("Left", 1));
  }
};

}  // namespace kronvik

QTEST_GUILESS_MAIN(kronvik::QtSettingsStoreTest)
#include "qt_settings_store_test.moc"
