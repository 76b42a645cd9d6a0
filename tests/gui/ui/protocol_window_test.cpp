#include <sys/resource.h>
#include <sys/stat.h>

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "core/protocol/protocol_writer.h"
#include "recording_prompts.h"
#include "support/fake_settings_store.h"
#include "support/unprivileged_files.h"
#include "ui/protocol_window.h"
#include "widgets/text_area.h"

namespace kronvik {
namespace {

// The text as it stands: fromUtf16() would drop a byte order mark.
QString Utf16(const char16_t* text) { return QString(reinterpret_cast<const QChar*>(text)); }

// Two runs as the protocol writer leaves them.
const QByteArray kTwoRuns =
    "1. 09:15:02  START\r\n00:01.02,345  STOP\r\n\r\n"
    "2. 09:20:00  START\r\n00:00.59,999  STOP\r\n\r\n";

// Enough runs that reading and filling them in takes many turns of the event loop.
QByteArray ManyRuns() {
  QByteArray runs;
  for (int run = 1; run <= 40000; ++run) {
    runs += QByteArray::number(run) + ". 09:15:02  START\r\n00:01.02,345  STOP\r\n\r\n";
  }
  return runs;
}

// A file size limit below the new text: saving fails the way a full disk fails it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : m_previous_handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit limited = m_saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previous_handler);
  }

 private:
  rlimit m_saved{};
  void (*m_previous_handler)(int);
};

}  // namespace

class ProtocolWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;
  QTemporaryDir m_data;  // the program's data folder
  QString m_path;
  FakeSettingsStore m_store;
  RecordingPrompts m_dialogs;
  std::unique_ptr<ProtocolWindow> m_window;

  TextArea* Editor() { return m_window->findChild<TextArea*>("ProtocolText"); }
  QString Panel(const char* name) { return m_window->findChild<QLabel*>(name)->text(); }
  QByteArray FileBytes() {
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }
  void WriteFile(const QByteArray& bytes) {
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void AppendToFile(const QByteArray& bytes) {
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(bytes);
  }
  void Type(const QString& text) { QTest::keyClicks(Editor(), text); }
  bool CaretAtEnd() { return Editor()->IsCaretAtEnd(); }
  // The reading and the filling in go on in the event loop.
  void WaitForText() {
    if (!m_window->IsLoading()) return;
    QSignalSpy loaded(m_window.get(), &ProtocolWindow::TextLoaded);
    QVERIFY(loaded.wait(20000));
  }
  void Show() {
    m_window->show();
    WaitForText();
  }
  // A run finishing as the stopwatch finishes it: into the file, then mirrored.
  void FinishRun(const std::vector<std::string>& entries) {
    QVERIFY(AppendBlocks(QFile::encodeName(m_path).toStdString(), RunBlock(entries)).written);
    m_window->AppendRun(entries);
  }
  // A save runs off the interface thread: it ends in the event loop.
  void WaitForSave() {
    if (!m_window->IsSaving()) return;
    QSignalSpy ended(m_window.get(), &ProtocolWindow::SaveEnded);
    QVERIFY(ended.wait(20000));
  }
  // The user's ways to close the window, and a save each may start.
  void Close() {
    m_window->close();
    WaitForSave();
  }
  void CloseOnEscape() {
    m_window->CloseOnEscape();
    WaitForSave();
  }
  void ToggleFromCommand() {
    m_window->ToggleFromCommand();
    WaitForSave();
  }
  // What the program's end or an export may do: go on now or once a save went through.
  bool ConfirmDiscardOrSave() {
    bool went_through = false;
    QSignalSpy ended(m_window.get(), &ProtocolWindow::SaveEnded);
    switch (m_window->ConfirmDiscardOrSave(this, [&went_through] { went_through = true; })) {
      case EditsDecision::kGoOn:
        return true;
      case EditsDecision::kStay:
        return false;
      case EditsDecision::kAfterSave:
        break;
    }
    return ended.wait(20000) && went_through;
  }
  void NewWindow() {
    m_window = std::make_unique<ProtocolWindow>(
        m_store, m_dialogs, [this] { return m_path; }, m_data.path());
  }

 private slots:
  void init() {
    m_path = m_dir.filePath("Protocol.txt");
    WriteFile(kTwoRuns);
    m_store = FakeSettingsStore();
    m_dialogs = RecordingPrompts();
    m_dialogs.answer = SaveAnswer::kSave;
    NewWindow();
  }
  void cleanup() { m_window.reset(); }

  void showingLoadsTheFileWithTheCaretAtTheEnd() {
    QCOMPARE(m_window->windowTitle(), QString());
    ToggleFromCommand();
    WaitForText();
    QVERIFY(m_window->isVisible());
    QCOMPARE(
        Editor()->PlainText(),
        "1. 09:15:02  START\n00:01.02,345  STOP\n\n2. 09:20:00  START\n00:00.59,999  STOP\n\n");
    QVERIFY(CaretAtEnd());
    QCOMPARE(Panel("EditedMark"), QString());
    QCOMPARE(Panel("CaretPosition"), "1:7");
    QCOMPARE(m_window->windowTitle(), m_path);
    QVERIFY(m_dialogs.errors.isEmpty());
  }

  void closingAnEditedTextAsksAndSavesOnOk() {
    struct Row {
      SaveAnswer answer;
      bool by_escape;
      QByteArray file;
      bool stays_open;
    };
    const Row rows[] = {{SaveAnswer::kSave, false, kTwoRuns + "x", false},
                        {SaveAnswer::kSave, true, kTwoRuns + "x", false},
                        {SaveAnswer::kDiscard, false, kTwoRuns, false},
                        {SaveAnswer::kDiscard, true, kTwoRuns, false},
                        // The program is being ended: the edits stay to be kept.
                        {SaveAnswer::kNone, false, kTwoRuns, true}};
    for (const Row& row : rows) {
      init();
      m_dialogs.answer = row.answer;
      Show();
      Type("x");
      QCOMPARE(Panel("EditedMark"), "E");
      if (row.by_escape) {
        CloseOnEscape();  // the key router's call on Esc's release
      } else {
        Close();
      }
      QCOMPARE(m_dialogs.questions, 1);
      QCOMPARE(m_window->isVisible(), row.stays_open);
      QCOMPARE(FileBytes(), row.file);
      QCOMPARE(m_window->UnsavedEdits().has_value(), row.stays_open);
    }
  }

  void closingAnUneditedTextAsksNothing() {
    Show();
    Type("x");
    QTest::keyClick(Editor(), Qt::Key_Backspace);  // back to the text as loaded
    QCOMPARE(Panel("EditedMark"), "E");
    QTest::keyClick(Editor(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Panel("EditedMark"), QString());
    Close();
    QCOMPARE(m_dialogs.questions, 0);
    QVERIFY(!m_window->isVisible());
  }

  void mirroredRunIsNoEditAndShowsTheEnd() {
    QByteArray many;
    for (int run = 0; run < 60; ++run) many += "START\r\nSTOP\r\n\r\n";
    WriteFile(many);
    Show();
    Editor()->MoveCaretToStart();
    Editor()->verticalScrollBar()->setValue(0);
    m_window->AppendRun({"61. 10:00:00  START", "00:00.01,000  STOP"});
    QVERIFY(Editor()->PlainText().endsWith("STOP\n\n\n61. 10:00:00  START\n00:00.01,000  STOP\n"));
    QCOMPARE(Panel("EditedMark"), QString());
    QVERIFY(CaretAtEnd());
    QScrollBar* bar = Editor()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    Close();
    QCOMPARE(m_dialogs.questions, 0);
  }

  // The run's lines cannot join the undo history; the user's edits before them stay unsaved.
  void mirroredRunKeepsEarlierEditsMarked() {
    Show();
    Type("x");
    m_window->AppendRun({"3. START", "STOP"});
    QCOMPARE(Panel("EditedMark"), "E");
    QVERIFY(Editor()->PlainText().endsWith("STOP\n\nx\n3. START\nSTOP\n"));
    Close();
    QCOMPARE(m_dialogs.questions, 1);
    QCOMPARE(FileBytes(), kTwoRuns + "x\r\n3. START\r\nSTOP\r\n");
  }

  // The file writer goes on while the window loads; the run shows once, from the file.
  void loadingIsReadOnlyAndTakesRunsFinishedMeanwhile() {
    const QByteArray runs = ManyRuns();
    WriteFile(runs);
    m_window->show();
    QVERIFY(m_window->IsLoading());
    QVERIFY(Editor()->IsReadOnly());
    QCOMPARE(m_window->statusBar()->currentMessage(), "Loading ..");
    FinishRun({"40001. 10:00:00  START", "00:00.01,000  STOP"});
    QVERIFY(m_window->IsLoading());
    FinishRun({"40002. 10:01:00  START", "00:00.02,000  STOP"});
    WaitForText();
    const QString text = Editor()->PlainText();
    QVERIFY(
        text.endsWith("40000. 09:15:02  START\n00:01.02,345  STOP\n\n"
                      "40001. 10:00:00  START\n00:00.01,000  STOP\n\n"
                      "40002. 10:01:00  START\n00:00.02,000  STOP\n\n"));
    QCOMPARE(text.count("40001."), 1);
    QVERIFY(!Editor()->IsReadOnly());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    QCOMPARE(Panel("EditedMark"), QString());
    QVERIFY(CaretAtEnd());
    // A run after the load is mirrored as usual and saved with the edit.
    FinishRun({"40003. START", "STOP"});
    Type("x");
    QVERIFY(ConfirmDiscardOrSave());
    QCOMPARE(FileBytes().count("40003. START"), 1);
    QVERIFY(FileBytes().endsWith("STOP\r\n\r\n\r\n40003. START\r\nSTOP\r\nx"));
  }

  // Hiding or ending stops the load: nothing shown later, nothing asked, nothing written.
  void hidingWhileLoadingStopsTheLoad() {
    const QByteArray runs = ManyRuns();
    WriteFile(runs);
    for (const bool by_command : {true, false}) {
      m_window->show();
      QSignalSpy loaded(m_window.get(), &ProtocolWindow::TextLoaded);
      if (by_command) {
        ToggleFromCommand();
      } else {
        Close();
      }
      QVERIFY(!m_window->isVisible());
      QVERIFY(!m_window->IsLoading());
      QTest::qWait(200);
      QCOMPARE(loaded.size(), 0);
      QVERIFY(!m_window->UnsavedEdits());
    }
    Show();  // and a new showing loads it all
    QCOMPARE(Editor()->PlainText().size(), runs.size() - runs.count('\r'));
    NewWindow();  // ending while loading
    m_window->show();
    m_window.reset();
    QCOMPARE(m_dialogs.questions, 0);
    QVERIFY(m_dialogs.errors.isEmpty());
    QCOMPARE(FileBytes(), runs);
  }

  // A run the file writer appends while the text is being written goes neither lost nor twice.
  void runFinishedWhileSavingStaysInTheFile() {
    const QByteArray runs = ManyRuns();
    WriteFile(runs);
    Show();
    Type("x");
    QTimer::singleShot(0, [this] { FinishRun({"40001. START", "STOP"}); });
    QVERIFY(ConfirmDiscardOrSave());
    // The run starts on a line of its own after an empty line, as the file writer writes it.
    QCOMPARE(FileBytes(), runs + "x" + "\r\n\r\n" + "40001. START\r\nSTOP\r\n\r\n");
    QVERIFY(Editor()->PlainText().endsWith("STOP\n\nx\n\n40001. START\nSTOP\n\n"));
    QCOMPARE(Panel("EditedMark"), QString());
    // The next save knows the run is in the file already.
    Type("y");
    QVERIFY(ConfirmDiscardOrSave());
    QCOMPARE(FileBytes().count("40001. START"), 1);
    QVERIFY(FileBytes().endsWith("x\r\n\r\n40001. START\r\nSTOP\r\n\r\ny"));
  }

  // Another copy of the program appends its runs to the same file, between this one's.
  void runsAnotherCopyAppendedStayAfterTheSavedText() {
    const QByteArray other = "1. 11:00:00  START\r\n00:09.00,000  STOP\r\n\r\n";
    Show();
    FinishRun({"3. 10:00:00  START", "00:01.00,000  STOP"});
    AppendToFile(other);
    FinishRun({"4. 10:05:00  START", "00:02.00,000  STOP"});
    Type("x");
    QVERIFY(ConfirmDiscardOrSave());
    QCOMPARE(m_dialogs.overwrite_questions, 0);
    const QByteArray saved = FileBytes();
    QVERIFY2(saved.endsWith("00:02.00,000  STOP\r\nx\r\n\r\n" + other), saved.constData());
    QCOMPARE(saved.count("3. 10:00:00"), 1);
    QCOMPARE(saved.count("4. 10:05:00"), 1);
    // The text shows the file as saved, so the next save keeps the other run once.
    QVERIFY(
        Editor()->PlainText().endsWith("STOP\nx\n\n1. 11:00:00  START\n00:09.00,000  STOP\n\n"));
    QCOMPARE(Panel("EditedMark"), QString());
    Type("y");
    QVERIFY(ConfirmDiscardOrSave());
    QCOMPARE(FileBytes(), saved + "y");
  }

  // Another copy saved its own text over the part this window read: saving asks before it
  // loses that change, and keeps the window with its edits when told not to.
  // A run that finishes while a save is under way shows in the window whatever the save's end:
  // written, declined (the file was changed meanwhile) or failed.
  void aRunFinishedDuringASaveShowsWhateverTheSavesEnd() {
    struct Row {
      const char* name;
      bool change_file;  // another program changed what was read: the question comes
      bool fail;
    };
    const Row rows[] = {
        {"written", false, false}, {"declined", true, false}, {"failed", false, true}};
    for (const Row& row : rows) {
      init();
      Show();
      // Longer than the run's block: the limit below leaves room for the run's append, none for
      // the text, with the run or without it (the run may land before the save or after it).
      Type("A note longer than the block of the run that finishes meanwhile.");
      if (row.change_file) WriteFile("1. 09:15:02  START\r\nrewritten\r\n\r\n");
      m_dialogs.overwrite = false;
      const std::vector<std::string> run = {"3. 10:00:00  START", "00:00.01,000  STOP"};
      std::unique_ptr<FileSizeLimit> limit;
      if (row.fail) limit = std::make_unique<FileSizeLimit>(kTwoRuns.size() + RunBlock(run).size());
      QTimer::singleShot(0, [this, &run] { FinishRun(run); });
      QCOMPARE(ConfirmDiscardOrSave(), !row.change_file && !row.fail);
      limit.reset();
      // A slow machine may end the save before the run finishes: then it shows just after.
      QTRY_VERIFY2(Editor()->PlainText().contains("3. 10:00:00  START\n00:00.01,000  STOP"),
                   row.name);
      QCOMPARE(Editor()->PlainText().count("3. 10:00:00  START"), 1);
    }
  }

  // A run that lands while the save writes is the file's own end afterwards: the next save
  // finds nothing changed behind its back and asks nothing.
  void aRunDuringTheSaveIsNoChangeForTheNextSave() {
    const QByteArray runs = ManyRuns();
    WriteFile(runs);
    Show();
    Type("x");
    QTimer::singleShot(0, [this] { FinishRun({"40001. START", "STOP"}); });
    QVERIFY(ConfirmDiscardOrSave());
    Type("y");
    QVERIFY(ConfirmDiscardOrSave());
    QCOMPARE(m_dialogs.overwrite_questions, 0);
    QCOMPARE(FileBytes().count("40001. START"), 1);
  }

  void changedReadPartIsOnlyOverwrittenWhenConfirmed() {
    const QByteArray rewritten = "1. 09:15:02  START\r\n00:01.02,345  STOP\r\nnote\r\n";
    const std::function<void()> changes[] = {
        [&] { WriteFile(rewritten); },
        [&] { WriteFile(kTwoRuns.left(10)); },
        [&] { QVERIFY(QFile::remove(m_path)); },
    };
    for (const std::function<void()>& change : changes) {
      init();
      Show();
      Type("x");
      change();
      const QByteArray changed = FileBytes();
      m_dialogs.overwrite = false;
      QVERIFY(!ConfirmDiscardOrSave());
      QCOMPARE(m_dialogs.overwrite_questions, 1);
      QVERIFY(m_window->isVisible());
      QCOMPARE(Panel("EditedMark"), "E");
      QCOMPARE(FileBytes(), changed);
      QVERIFY(m_dialogs.errors.isEmpty());
      m_dialogs.overwrite = true;
      Close();
      QCOMPARE(m_dialogs.overwrite_questions, 2);
      QVERIFY(!m_window->isVisible());
      QCOMPARE(FileBytes(), kTwoRuns + "x");
    }
  }

  // While a save is written the text is read-only, and Ctrl+P and the program's end wait for
  // the save rather than ask again or drop it.
  void commandsAndTheEndWaitForTheSaveUnderWay() {
    WriteFile(ManyRuns());
    Show();
    Type("x");
    QSignalSpy ended(m_window.get(), &ProtocolWindow::SaveEnded);
    m_window->ToggleFromCommand();
    QVERIFY(m_window->IsSaving());
    QVERIFY(Editor()->IsReadOnly());
    m_window->ToggleFromCommand();
    QCOMPARE(m_dialogs.questions, 1);
    QVERIFY(ended.wait(20000));
    QVERIFY(!m_window->isVisible());
    QVERIFY(FileBytes().endsWith("STOP\r\n\r\nx"));

    Show();
    Type("y");
    m_window->ToggleFromCommand();
    QVERIFY(m_window->IsSaving());
    m_window.reset();
    QVERIFY(FileBytes().endsWith("STOP\r\n\r\nxy"));
    QCOMPARE(m_dialogs.questions, 2);
  }

  // Seven digits of lines fit the caret's panel.
  void caretPanelShowsAMillionLinesWhole() {
    WriteFile(QByteArray("\r\n").repeated(999999));
    Show();
    QCOMPARE(Panel("CaretPosition"), "1:1000000");
    const auto* panel = m_window->findChild<QLabel*>("CaretPosition");
    QVERIFY(panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width());
  }

  void caretPositionIsColumnColonLine() {
    WriteFile("ab\r\ncd\r\n" + QByteArray(70000, 'z') + "\r\n");
    Show();
    QTest::keyClick(Editor(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(Panel("CaretPosition"), "1:1");
    QTest::keyClick(Editor(), Qt::Key_Down);
    QTest::keyClick(Editor(), Qt::Key_Down);
    QCOMPARE(Panel("CaretPosition"), "1:3");
    QTest::keyClick(Editor(), Qt::Key_End);
    QCOMPARE(Panel("CaretPosition"), QString::number((70000 + 1) % 65536) + ":3");
    // The end of a selection counts, not its start.
    QTest::keyClick(Editor(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(Editor(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Editor(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Panel("CaretPosition"), "3:1");
  }

  void hidingByCommandOffersToSaveEdits() {
    ToggleFromCommand();
    ToggleFromCommand();
    QCOMPARE(m_dialogs.questions, 0);
    QVERIFY(!m_window->isVisible());

    ToggleFromCommand();
    WaitForText();
    Type("x");
    m_dialogs.answer = SaveAnswer::kDiscard;
    ToggleFromCommand();
    QCOMPARE(m_dialogs.questions, 1);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(FileBytes(), kTwoRuns);
    QVERIFY(ConfirmDiscardOrSave());  // discarded edits of a hidden window: no question
    QCOMPARE(m_dialogs.questions, 1);

    ToggleFromCommand();  // the showing reloads the file
    WaitForText();
    QVERIFY(Editor()->PlainText().endsWith("STOP\n\n"));
    Type("y");
    m_dialogs.answer = SaveAnswer::kSave;
    QVERIFY(ConfirmDiscardOrSave());
    QCOMPARE(m_dialogs.questions, 2);
    QCOMPARE(FileBytes(), kTwoRuns + "y");

    Type("z");  // discarded at the end: gone with the window, nothing to keep
    m_dialogs.answer = SaveAnswer::kDiscard;
    QVERIFY(ConfirmDiscardOrSave());
    QVERIFY(!m_window->isVisible());
    QVERIFY(!m_window->UnsavedEdits());
    QCOMPARE(FileBytes(), kTwoRuns + "y");
  }

  void failedSaveKeepsTheWindowAndTheFile() {
    Show();
    Type("more text than the disk takes");
    {
      FileSizeLimit limit(kTwoRuns.size());
      Close();
      QVERIFY(!ConfirmDiscardOrSave());
      ToggleFromCommand();
    }
    QCOMPARE(m_dialogs.questions, 3);
    QVERIFY(m_window->isVisible());
    QCOMPARE(Panel("EditedMark"), "E");
    QVERIFY(Editor()->PlainText().endsWith("more text than the disk takes"));
    QCOMPARE(FileBytes(), kTwoRuns);
    QCOMPARE(m_dialogs.errors.size(), 3);
    QVERIFY(m_dialogs.errors.first().contains(m_path));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"Protocol.txt"});
  }

  // A pipe or a device named as the protocol file would block the window or feed it without
  // end; saving must not replace it either.
  void onlyARegularFileIsShownOrSaved() {
    m_path = m_dir.filePath("fifo");
    QVERIFY(mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0);
    ToggleFromCommand();
    WaitForText();
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_dialogs.errors.size(), 1);
    QVERIFY2(m_dialogs.errors.first().contains(m_path) &&
                 m_dialogs.errors.first().contains("not a regular file"),
             qPrintable(m_dialogs.errors.first()));
    QCOMPARE(Editor()->PlainText(), QString());
    Type("x");
    Close();
    QCOMPARE(m_dialogs.questions, 1);
    QCOMPARE(m_dialogs.errors.size(), 2);
    QVERIFY(m_window->isVisible());
    QVERIFY(QFileInfo(m_path).isFile() == false && QFileInfo(m_path).exists());
  }

  // Lines the user did not touch keep their bytes, whatever the file's encoding; what the user
  // types is written in the file's encoding, and in a Latin-1 file a character Latin-1 cannot
  // hold in UTF-8.
  void textKeepsTheBytesOfItsEncoding() {
    struct Row {
      QByteArray file;
      const char16_t* shown;  // the first line as shown
      const char16_t* typed;
      QByteArray saved;
    };
    const Row rows[] = {
        // Latin-1 written by another tool
        {"Zeit f\xFCr L\xE4ufer\r\n", u"Zeit f\u00FCr L\u00E4ufer", u"\u00E9\u20AC\U0001F600",
         "Zeit f\xFCr L\xE4ufer\r\n\xE9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        // UTF-8 with a byte order mark
        {"\xEF\xBB\xBFL\xC3\xA4ufer\r\n", u"\uFEFFL\u00E4ufer", u"\u00E9\u200C",
         "\xEF\xBB\xBFL\xC3\xA4ufer\r\n\xC3\xA9\xE2\x80\x8C"},
        // UTF-8 cut short at its end is no UTF-8: the cut byte stays
        {"L\xC3\xA4ufer\r\nZiel \xC3", u"L\u00C3\u00A4ufer", u"x", "L\xC3\xA4ufer\r\nZiel \xC3x"},
    };
    for (const Row& row : rows) {
      init();
      WriteFile(row.file);
      Show();
      QCOMPARE(Editor()->PlainText().section('\n', 0, 0), Utf16(row.shown));
      // Each character by a key of its own, as a keyboard types it.
      const QString typed = Utf16(row.typed);
      for (qsizetype at = 0; at < typed.size(); ++at) {
        const qsizetype length = typed.at(at).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, Editor(), Qt::Key_unknown, typed.mid(at, length), {});
        at += length - 1;
      }
      Close();
      QCOMPARE(FileBytes(), row.saved);
    }
  }

  // What another program appends is read on its own: in a UTF-8 file a run appended in Latin-1
  // (while the file loads, or found at a save) shows its characters and is written back with
  // its own bytes, never as U+FFFD.
  void appendedBytesGoBackAsTheyCame() {
    const QByteArray utf8 = "L\xC3\xA4ufer\r\n";
    const QByteArray latin1 = "Zeit f\xFCr L\xE4ufer\r\n";
    WriteFile(kTwoRuns + utf8);
    const ProtocolText read = ReadProtocolText(m_path);
    AppendToFile(latin1);
    const ProtocolText tail = ReadProtocolTail(m_path, read.end, read.fingerprint);
    QCOMPARE(read.encoding, TextEncoding::kUtf8);
    QCOMPARE(tail.encoding, TextEncoding::kLatin1);
    QCOMPARE(QString::fromStdString(tail.text.Text()), u"Zeit f\u00FCr L\u00E4ufer\n"_qs);

    WriteFile(kTwoRuns + utf8);
    Show();
    Type("x");
    AppendToFile(latin1);
    QVERIFY(ConfirmDiscardOrSave());
    // The appended block starts a block of its own after the text.
    const QByteArray saved = kTwoRuns + utf8 + "x\r\n\r\n" + latin1;
    QCOMPARE(FileBytes(), saved);
    QVERIFY(Editor()->PlainText().endsWith(u"L\u00E4ufer\nx\n\nZeit f\u00FCr L\u00E4ufer\n"_qs));
    Type("y");
    QVERIFY(ConfirmDiscardOrSave());
    QCOMPARE(FileBytes(), saved + "y");
  }

  // A shared folder may let the user change the file but not create one beside it.
  void fileInAFolderThatCannotBeWrittenIsSavedInPlace() {
    const QFile::Permissions folder =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(
        m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    QFile::setPermissions(m_dir.path(), folder);
    QFile::setPermissions(m_data.path(), QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                             QFile::ReadOwner | QFile::WriteOwner |
                                             QFile::ExeOwner);
    Show();
    Type("x");
    {
      UnprivilegedFiles as_user;
      Close();
    }
    QFile::setPermissions(m_dir.path(), folder | QFile::WriteOwner);
    QVERIFY(m_dialogs.errors.isEmpty());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(FileBytes(), kTwoRuns + "x");
  }

  // After a save the text is as in the file: no second question.
  void savedTextIsNoLongerEdited() {
    Show();
    Type("x");
    QVERIFY(ConfirmDiscardOrSave());
    QCOMPARE(m_dialogs.questions, 1);
    QCOMPARE(Panel("EditedMark"), QString());
    Close();
    QCOMPARE(m_dialogs.questions, 1);
    QCOMPARE(FileBytes(), kTwoRuns + "x");
  }

  void unreadableFileIsReportedAndTheWindowShownUnchanged() {
    m_path = m_dir.filePath("missing.txt");
    ToggleFromCommand();
    WaitForText();
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_dialogs.errors.size(), 1);
    QVERIFY(m_dialogs.errors.first().contains(m_path));
    QCOMPARE(Editor()->PlainText(), QString());
    QCOMPARE(m_window->windowTitle(), QString());
  }

  void geometryIsLoadedAtCreationAndStoredAtDestruction() {
    QCOMPARE(m_window->pos(), QPoint(628, 107));
    QCOMPARE(m_window->size(), QSize(287, 393));

    m_store.Set("LeftP", 10);
    m_store.Set("TopP", 20);
    m_store.Set("WidthP", 300);
    m_store.Set("HeightP", std::string("400"));
    NewWindow();
    QCOMPARE(m_window->pos(), QPoint(10, 20));
    QCOMPARE(m_window->size(), QSize(300, 393));
    QCOMPARE(m_dialogs.errors, QStringList{"Invalid data type for 'HeightP'"});

    m_window->move(30, 40);
    m_window->resize(320, 410);
    m_window.reset();
    QCOMPARE(std::get<int32_t>(m_store.values().at("LeftP")), 30);
    QCOMPARE(std::get<int32_t>(m_store.values().at("TopP")), 40);
    QCOMPARE(std::get<int32_t>(m_store.values().at("WidthP")), 320);
    QCOMPARE(std::get<int32_t>(m_store.values().at("HeightP")), 410);
  }

  void activationIsSignalled() {
    QSignalSpy activated(m_window.get(), &ProtocolWindow::Activated);
    QSignalSpy deactivated(m_window.get(), &ProtocolWindow::Deactivated);
    QEvent activate(QEvent::WindowActivate);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(m_window.get(), &activate);
    QCOMPARE(activated.size(), 1);
    QApplication::sendEvent(m_window.get(), &deactivate);
    QCOMPARE(deactivated.size(), 1);
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::ProtocolWindowTest)
#include "protocol_window_test.moc"
