/*
 * Runs the CSV export from the save dialog to the written file or the error box. The dialog is
 * modal and the export ends later in the event loop, so a test first queues its answer with
 * WhenTheDialogShows and only then calls Export, which waits for the end signal.
 */
#include <QApplication>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "recording_prompts.h"
#include "ui/csv_export_dialog.h"

namespace kronvik {
namespace {

// The comma in 9,000 matters: the export has to quote that field and also give it as the plain
// number 9000.
const QByteArray kProtocol = "START 1 = 10:15:00 = Mo. 03.06.2024\r\nSTOP: = 9,000\r\n\r\n";

// Answers the save dialog once it is up: hands it to answer, which accepts or rejects it.
void WhenTheDialogShows(std::function<void(QFileDialog*)> answer) {
  // Runs at the next turn of the event loop, hence after Start has been called. The answer is
  // copied, so it may outlive the caller's temporary.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // A failure leaves only this lambda; the test goes on until its wait ends.
    QVERIFY(dialog);
    answer(dialog);
  });
}

}  // namespace

class CsvExportDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_dir;
  RecordingPrompts m_dialogs;
  QWidget m_owner;

  QString Path(const QString& name) const { return m_dir->filePath(name); }

  // Runs the export as the menu does and waits for it to end: whether the file was written.
  bool Export(const QString& protocol_path) {
    CsvExportDialog export_dialog(m_dialogs);
    QSignalSpy ended(&export_dialog, &CsvExportDialog::Ended);
    export_dialog.Start(&m_owner, protocol_path);
    // An export that has already ended would send no further signal, and the wait would last its
    // full 20 seconds.
    if (!export_dialog.Running()) return false;
    return ended.wait(20000) && ended.first().first().toBool();
  }

 private slots:
  void init() {
    // A new folder for each test, so no CSV left by an earlier one can satisfy or upset a check.
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.errors.clear();
    QFile file(Path("Protocol.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kProtocol);
  }

  // Only the last suffix is replaced, so runs.2024.txt keeps its 2024; a name without a suffix
  // just gains .csv.
  void proposesTheProtocolNameWithCsv() {
    QCOMPARE(ProposedCsvPath("/data/Protocol.txt"), QString("/data/Protocol.csv"));
    QCOMPARE(ProposedCsvPath("/data/runs.2024.txt"), QString("/data/runs.2024.csv"));
    QCOMPARE(ProposedCsvPath("/data/Protocol"), QString("/data/Protocol.csv"));
  }

  void acceptedProposalGetsTheExport() {
    QString proposed;
    WhenTheDialogShows([&proposed](QFileDialog* dialog) {
      proposed = dialog->selectedFiles().value(0);
      // The cast is needed because accept() is protected in QFileDialog but public in QDialog;
      // being virtual, it still runs the file dialog's version.
      static_cast<QDialog*>(dialog)->accept();  // the save dialog's own checks run
    });
    QVERIFY(Export(Path("Protocol.txt")));
    QCOMPARE(proposed, Path("Protocol.csv"));
    QFile csv(Path("Protocol.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readAll().contains("1,Mo. 03.06.2024,10:15:00,count-up,stop,,\"9,000\",9000"));
    QVERIFY(m_dialogs.errors.isEmpty());
  }

  void cancelWritesNothing() {
    WhenTheDialogShows([](QFileDialog* dialog) { dialog->reject(); });
    QVERIFY(!Export(Path("Protocol.txt")));
    QVERIFY(!QFile::exists(Path("Protocol.csv")));
    QVERIFY(m_dialogs.errors.isEmpty());
  }

  void failureGoesToTheErrorBox() {
    WhenTheDialogShows([this](QFileDialog* dialog) {
      // The target is a good one, so the error can only come from reading the missing protocol.
      dialog->selectFile(Path("other.csv"));
      static_cast<QDialog*>(dialog)->accept();  // the save dialog's own checks run
    });
    QVERIFY(!Export(Path("missing.txt")));
    QCOMPARE(m_dialogs.errors.size(), 1);
    QVERIFY2(m_dialogs.errors[0].startsWith("Cannot read the protocol file"),
             qPrintable(m_dialogs.errors[0]));
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::CsvExportDialogTest)
#include "csv_export_dialog_test.moc"
