#include "app/program_lifetime.h"

#include "platform/dbus/bus_autolaunch_block.h"

#include <QApplication>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/stopwatch_assembly.h"
#include "core/clock/precision_clock.h"
#include "core/protocol/kept_edits.h"
#include "ui/protocol_window.h"
#include "ui/qt_settings_store.h"
#include "ui/started_program.h"

namespace kronvik {
namespace {

// The program while its event loop may run: exit() can reach it only through a global.
ProgramLifetime* g_running = nullptr;

// Qt's xcb plugin ends the process with exit(1) when the X server goes away, so no destructor
// runs; the settings and the edits are saved from here instead.
void EndAtExit() {
  if (g_running) g_running->EndWithoutDisplay();
}

}  // namespace

ProgramLifetime::ProgramLifetime(const QStringList& arguments, const QString& program_path,
                                 std::unique_ptr<PrecisionClock> clock)
    : m_files(StartedProgramFiles(program_path)), m_clock(std::move(clock)) {
  // A signal ends the program the normal way from any state, also from a box of the start-up:
  // the open boxes close without an answer, no new one opens, the settings are saved.
  QObject::connect(&m_termination, &TerminationSignals::Received, [this] {
    m_prompts.EndQuestions();
    QCoreApplication::exit(0);  // ends every event loop, a box's too
  });
  QCoreApplication::setApplicationName(QString::fromStdString(m_files.name));
  m_store = QtSettingsStore::ForProgram(m_files);
  m_stopwatch =
      std::make_unique<StopwatchAssembly>(arguments, m_files, *m_clock, *m_store, m_prompts);
  m_prompts.SetOwner(&m_stopwatch->Window());
  static const bool kAtExitSet = std::atexit(EndAtExit) == 0;
  if (kAtExitSet) g_running = this;
}

ProgramLifetime::~ProgramLifetime() { g_running = nullptr; }

int ProgramLifetime::Run(BusAutolaunchBlock& bus_autolaunch_block) {
  // A signal handled inside a box before the loop runs has nothing left to end: checked again
  // right before the loop starts.
  int code = 0;
  if (!m_termination.Arrived()) {
    m_stopwatch->Window().show();
    bus_autolaunch_block.Release();
    ReportKeptEdits();
  }
  if (!m_termination.Arrived()) code = QApplication::exec();
  End();
  return code;
}

void ProgramLifetime::ReportKeptEdits() {
  const std::string protocol = m_stopwatch->ProtocolPath().toStdString();
  const std::vector<std::string> edits = FindKeptEdits(protocol, m_files.data_folder);
  const std::vector<std::string> runs = FindUnwrittenRuns(protocol, m_files.data_folder);
  if (edits.empty() && runs.empty()) return;
  const auto listed = [](const std::vector<std::string>& found) {
    QString files;
    for (const std::string& file : found) files += "\n" + QString::fromStdString(file);
    return files;
  };
  QStringList parts;
  if (!edits.empty()) {
    parts << tr("Edits of the protocol window that were not saved when the program was ended "
                "are kept in:\n%1")
                 .arg(listed(edits));
  }
  if (!runs.empty()) {
    parts << tr("Runs the protocol file did not take when the program was ended are kept in:\n%1")
                 .arg(listed(runs));
  }
  parts << tr("This message comes at every start until they are deleted.");
  const QString message = parts.join("\n\n");
  m_prompts.ShowInformation(message);
}

void ProgramLifetime::End() {
  g_running = nullptr;
  // A save under way ends first.
  m_stopwatch->FinishFileWork();
  KeepWhatIsNotInTheFile();
  m_stopwatch.reset();
}

void ProgramLifetime::EndWithoutDisplay() {
  g_running = nullptr;
  m_prompts.EndQuestions();  // a failure goes to the standard error output, not into a box
  KeepWhatIsNotInTheFile();
  // The serial port stays open: closing it serves the event loop, which needs the display.
  m_stopwatch->SaveSettings();
  m_stopwatch->Protocol().SaveGeometry();
}

void ProgramLifetime::KeepWhatIsNotInTheFile() {
  // Before anything else that may fail at the end: the edits nobody could answer for and the
  // runs the protocol file did not take.
  const QString protocol_path = m_stopwatch->ProtocolPath();
  if (const std::optional<QByteArray> unsaved = m_stopwatch->Protocol().UnsavedEdits())
    KeepUnsavedEdits(protocol_path, *unsaved);
  ProtocolFile& runs = m_stopwatch->Runs();
  const int kept = runs.KeptRuns();
  if (kept == 0) return;
  const QString rescue = runs.RescueKeptRuns();
  if (rescue.isEmpty()) {
    // The last place left: whoever started the program, or the journal, still has them.
    qWarning("%d run(s) the protocol file did not take could not be kept in a file:\n%s", kept,
             runs.KeptBlocks().c_str());
  } else {
    qWarning("%d run(s) the protocol file did not take are kept in %s.", kept, qPrintable(rescue));
  }
}

void ProgramLifetime::KeepUnsavedEdits(const QString& protocol_path,
                                       const QByteArray& bytes) const {
  const std::string kept =
      KeepEdits(protocol_path.toStdString(), m_files.data_folder, bytes.toStdString());
  if (kept.empty()) qWarning("The unsaved edits of the protocol window could not be kept.");
}

}  // namespace kronvik
