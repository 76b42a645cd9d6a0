#include "app/application.h"

#include <QApplication>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/stopwatch_app.h"
#include "core/clock/precision_clock.h"
#include "core/protocol/kept_edits.h"
#include "ui/protocol_window.h"
#include "ui/qt_settings_store.h"
#include "ui/started_program.h"

namespace kronvik {
namespace {

// The application while its event loop may run: exit() can reach it only through a global.
Application* g_running = nullptr;

// Qt's xcb plugin ends the process with exit(1) when the X server goes away, so no destructor
// runs; the settings and the edits are saved from here instead.
void EndAtExit() {
  if (g_running) g_running->EndWithoutDisplay();
}

}  // namespace

Application::Application(const QStringList& arguments, const QString& program_path)
    : m_files(StartedProgramFiles(program_path)) {
  // A signal ends the program the normal way from any state, also from a box of the start-up:
  // the open boxes close without an answer, no new one opens, the settings are saved.
  QObject::connect(&m_termination, &TerminationSignals::Received, [this] {
    m_prompts.EndQuestions();
    QCoreApplication::exit(0);  // ends every event loop, a box's too
  });
  QCoreApplication::setApplicationName(QString::fromStdString(m_files.name));
  m_store = QtSettingsStore::ForProgram(m_files);
  // The clock calibrates itself for some milliseconds here, then fully in the background.
  m_clock = std::make_unique<PrecisionClock>();
  m_stopwatch = std::make_unique<StopwatchApp>(arguments, m_files, *m_clock, *m_store, m_prompts);
  m_prompts.SetOwner(&m_stopwatch->Window());
  m_protocol_window = std::make_unique<ProtocolWindow>(
      *m_store, m_prompts, [this] { return m_stopwatch->ProtocolPath(); });
  m_stopwatch->SetProtocolWindow(m_protocol_window.get());
  static const bool kAtExitSet = std::atexit(EndAtExit) == 0;
  if (kAtExitSet) g_running = this;
}

Application::~Application() { g_running = nullptr; }

int Application::Run() {
  // A signal handled inside a box before the loop runs has nothing left to end: checked again
  // right before the loop starts.
  int code = 0;
  if (!m_termination.Arrived()) {
    m_stopwatch->Window().show();
    ReportKeptEdits();
  }
  if (!m_termination.Arrived()) code = QApplication::exec();
  End();
  return code;
}

void Application::ReportKeptEdits() {
  const std::vector<std::string> kept =
      FindKeptEdits(m_stopwatch->ProtocolPath().toStdString(), m_files.data_folder);
  if (kept.empty()) return;
  QString message =
      "Edits of the protocol window that were not saved when the program was ended are kept "
      "in:\n";
  for (const std::string& file : kept) message += "\n" + QString::fromStdString(file);
  message += "\n\nThis message comes at every start until they are deleted.";
  m_prompts.ShowInformation(message);
}

void Application::End() {
  g_running = nullptr;
  // Edits nobody could answer for are kept beside the protocol file, once the settings are safe.
  const std::optional<QByteArray> unsaved = m_protocol_window->UnsavedEdits();
  const QString protocol_path = m_stopwatch->ProtocolPath();
  m_stopwatch->SetProtocolWindow(nullptr);
  m_protocol_window.reset();
  m_stopwatch.reset();
  if (unsaved) KeepUnsavedEdits(protocol_path, *unsaved);
}

void Application::EndWithoutDisplay() {
  g_running = nullptr;
  m_prompts.EndQuestions();  // a failure goes to the standard error output, not into a box
  const std::optional<QByteArray> unsaved = m_protocol_window->UnsavedEdits();
  // The serial port stays open: closing it serves the event loop, which needs the display.
  m_stopwatch->SaveSettings();
  m_protocol_window->SaveGeometry();
  if (unsaved) KeepUnsavedEdits(m_stopwatch->ProtocolPath(), *unsaved);
}

void Application::KeepUnsavedEdits(const QString& protocol_path, const QByteArray& bytes) const {
  const std::string kept =
      KeepEdits(protocol_path.toStdString(), m_files.data_folder, bytes.toStdString());
  if (kept.empty()) qWarning("The unsaved edits of the protocol window could not be kept.");
}

}  // namespace kronvik
