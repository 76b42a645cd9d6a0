// The protocol window beside a large protocol: the time each step takes, the peak memory
// meanwhile (VmHWM) and the longest the interface thread stood still (the largest gap between
// ticks of a 1 ms timer on it). Runs offscreen:
//   QT_QPA_PLATFORM=offscreen build/tests/bench/protocol_window_stall [megabytes] [line]
// With "line" the protocol is one line of that many megabytes.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "recording_prompts.h"
#include "support/fake_settings_store.h"
#include "ui/csv_export_dialog.h"
#include "ui/protocol_window.h"
#include "widgets/text_area.h"

namespace kronvik {
namespace {

// The longest gap between ticks of a timer on the interface thread.
class StallMeter {
 public:
  // The ticks come from the event loop of the thread that made the timer, so work that blocks this
  // thread delays them. restart() returns the milliseconds since the previous tick and opens the
  // next gap in one call: after 40 ms of blocking the next tick records at least 40.
  StallMeter() {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout,
                     [this] { m_longest = std::max(m_longest, m_since_tick.restart()); });
  }
  void Start() {
    m_longest = 0;
    m_since_tick.start();
    m_timer.start();
  }
  // Counts the gap still open as well. An action that never returns to the event loop gets no tick
  // at all, and its whole length shows up only in elapsed().
  qint64 Stop() {
    m_timer.stop();
    return std::max(m_longest, m_since_tick.elapsed());
  }

 private:
  QTimer m_timer;
  QElapsedTimer m_since_tick;
  qint64 m_longest = 0;
};

// Reads word by word until the label and takes the number after it, in kB. Gives -1 when the label
// is not found, which Measure prints as 0 MB, since -1 / 1024 is 0.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      long kilobytes = 0;
      status >> kilobytes;
      return kilobytes;
    }
  }
  return -1;
}

// Writing 5 sets the kernel's peak mark back to the present resident size, not to zero: each
// step's peak includes what the process already held. The temporary stream is flushed and closed
// at the end of the statement.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Measure(const char* what, const std::function<void()>& action) {
  StallMeter meter;
  ResetPeak();
  QElapsedTimer elapsed;
  meter.Start();
  elapsed.start();
  action();
  const qint64 ms = elapsed.elapsed();
  std::printf("%-14s %6lld ms  peak %5ld MB  longest stall %5lld ms\n", what,
              static_cast<long long>(ms), PeakKilobytes() / 1024,
              static_cast<long long>(meter.Stop()));
  std::fflush(stdout);
}

// Appends numbered runs until the size is reached, so the file passes it by less than one run (63
// bytes while the number has one digit). When the file can't be opened nothing is written.
void WriteProtocol(const QString& path, qint64 bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  for (int run = 1; file.size() < bytes; ++run) {
    file.write(QString("%1. 09:15:02  START\r\n00:01.02,345  Lap 1\r\n00:02.04,690  STOP\r\n\r\n")
                   .arg(run)
                   .toLatin1());
  }
}

void WriteOneLine(const QString& path, qint64 bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  // 19 bytes taken 16384 times make 311296 bytes a write, with no line break among them.
  const QByteArray piece = QByteArray("START 1 = 09:15:02 ").repeated(1 << 14);
  while (file.size() < bytes) file.write(piece);
}

// keyClick delivers the key at once; processEvents then runs what it left queued, so that this
// counts towards the measured step.
void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(widget, key, modifiers);
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace kronvik

int main(int argc, char** argv) {
  using namespace kronvik;
  QApplication app(argc, argv);
  // The shift by 20 below turns megabytes into bytes: 60 becomes 62914560. An argument that is no
  // number makes stoll throw, which ends the program.
  const qint64 megabytes = argc > 1 ? std::stoll(argv[1]) : 60;
  const bool one_line = argc > 2 && std::string(argv[2]) == "line";
  QTemporaryDir dir;
  const QString path = dir.filePath("Protocol.txt");
  if (one_line) {
    WriteOneLine(path, megabytes << 20);
  } else {
    WriteProtocol(path, megabytes << 20);
  }
  std::printf("protocol of %lld MB%s\n", static_cast<long long>(QFile(path).size() >> 20),
              one_line ? " in one line" : "");

  FakeSettingsStore store;
  RecordingPrompts prompts;
  prompts.answer = SaveAnswer::kSave;
  ProtocolWindow window(
      store, prompts, [&path] { return path; }, dir.filePath("data"));
  Measure("open", [&window] {
    // The spy has to exist before show() starts the loading. wait() runs an event loop, so the
    // meter keeps ticking meanwhile, and gives up after 600 s.
    QSignalSpy loaded(&window, &ProtocolWindow::TextLoaded);
    window.show();
    loaded.wait(600000);
    QCoreApplication::processEvents();
  });
  auto* editor = window.findChild<TextArea*>("ProtocolText");
  editor->setFocus();
  if (one_line) {
    Measure("key at start", [editor] {
      Key(editor, Qt::Key_Home, Qt::ControlModifier);
      Key(editor, Qt::Key_X);
    });
    Measure("key at end", [editor] {
      Key(editor, Qt::Key_End, Qt::ControlModifier);
      Key(editor, Qt::Key_X);
    });
    Measure("run mirrored", [&window] {
      window.AppendRun({"1. 10:00:00  START", "00:00.01,000  STOP"});
      QCoreApplication::processEvents();
    });
    return prompts.errors.isEmpty() ? 0 : 1;
  }
  Measure("key at start", [editor] {
    editor->MoveCaretToStart();
    Key(editor, Qt::Key_X);
  });
  // Each key typed at the text's start; a mirrored run grows it.
  Measure("edit", [&window, editor] {
    for (int key = 0; key < 20; ++key) Key(editor, Qt::Key_X);
    window.AppendRun({"1. 10:00:00  START", "00:00.01,000  STOP"});
    QCoreApplication::processEvents();
  });
  Measure("type over all", [editor] {
    Key(editor, Qt::Key_A, Qt::ControlModifier);
    Key(editor, Qt::Key_Y);
  });
  // Takes back the replacement above, so the steps that follow work on the large text again.
  Measure("its undo", [editor] { Key(editor, Qt::Key_Backspace, Qt::AltModifier); });
  Measure("find step", [&window, editor] {
    // Not in the text: the search goes through all of it, slice by slice.
    auto* field = window.findChild<QLineEdit*>("FindField");
    if (field == nullptr) return;
    editor->MoveCaretToStart();
    window.OpenFind();
    field->setText("not in the text");
    window.FindNext();
    auto* result = window.findChild<QLabel*>("FindResult");
    // Polls while handling events, so the search can go on between its slices.
    if (!QTest::qWaitFor([result] { return result->text() != "Searching .."; }, 600000))
      std::printf("the search did not end\n");
  });
  Measure("copy all", [editor] {
    Key(editor, Qt::Key_A, Qt::ControlModifier);
    Key(editor, Qt::Key_C, Qt::ControlModifier);
  });
  // Needs the clipboard as the copy step left it. The caret goes to the end first so that the
  // paste adds to the text instead of replacing the selection.
  Measure("paste all", [editor] {
    Key(editor, Qt::Key_End, Qt::ControlModifier);
    Key(editor, Qt::Key_V, Qt::ControlModifier);
  });
  // The same text as another program would offer it.
  QString foreign = QApplication::clipboard()->text();
  Measure("paste foreign", [editor, &foreign] {
    // exchange hands the string over and leaves foreign empty, so this function doesn't keep a
    // second hold on the large text during the paste.
    QApplication::clipboard()->setText(std::exchange(foreign, {}));
    Key(editor, Qt::Key_V, Qt::ControlModifier);
  });
  Measure("save", [&window] {
    QSignalSpy ended(&window, &ProtocolWindow::SaveEnded);
    // Only kAfterSave means a save is still under way; with another decision there is no signal to
    // wait for.
    if (window.ConfirmDiscardOrSave(&window, [] {}) == EditsDecision::kAfterSave)
      ended.wait(600000);
  });
  Measure("export", [&path, &prompts] {
    // Queued before Start so that it fires inside the file dialog's own event loop and accepts it,
    // as no user is there to do so.
    QTimer::singleShot(0, [] {
      // The cast to QDialog is needed because accept() is protected in QFileDialog; being virtual,
      // the file dialog's version still runs.
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
        static_cast<QDialog*>(dialog)->accept();
    });
    CsvExportDialog export_dialog(prompts);
    QSignalSpy ended(&export_dialog, &CsvExportDialog::Ended);
    export_dialog.Start(nullptr, path);
    ended.wait(600000);
  });
  for (const QString& error : prompts.errors) std::printf("error: %s\n", qPrintable(error));
  return prompts.errors.isEmpty() ? 0 : 1;
}
