#include <QApplication>
#include <QFile>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "app/stopwatch_window.h"
#include "core/clock/precision_clock.h"
#include "core/protocol/csv_export_command.h"
#include "core/protocol/kept_edits.h"
#include "core/settings/info_command.h"
#include "platform/unix/termination_signals.h"
#include "ui/message_box_prompts.h"
#include "ui/protocol_window.h"
#include "ui/qt_settings_store.h"
#include "ui/started_program.h"

namespace {

// What --help and --version tell, the files named as the window names them. Before there is a
// QApplication to tell the executable, /proc/self/exe names it, as it does for Qt.
kronvik::ProgramFacts InfoFacts(const char* argv0) {
  std::error_code error;
  const QString executable =
      QFile::decodeName(std::filesystem::canonical("/proc/self/exe", error).c_str());
  return kronvik::ProgramFacts::Of(
      kronvik::StartedProgramFiles(kronvik::StartedProgramPath(argv0, executable)));
}

// Edits kept from an earlier end are named at every start until the user has dealt with them.
void ReportKeptEdits(const QString& protocol_path, const kronvik::ProgramFiles& files,
                     kronvik::MessageBoxPrompts& dialogs) {
  const std::vector<std::string> kept =
      kronvik::FindKeptEdits(protocol_path.toStdString(), files.data_folder);
  if (kept.empty()) return;
  QString message =
      "Edits of the protocol window that were not saved when the program was ended are kept "
      "in:\n";
  for (const std::string& file : kept) message += "\n" + QString::fromStdString(file);
  message += "\n\nThis message comes at every start until they are deleted.";
  dialogs.ShowInformation(message);
}

void KeepUnsavedEdits(const QString& protocol_path, const kronvik::ProgramFiles& files,
                      const QByteArray& bytes) {
  const std::string kept =
      kronvik::KeepEdits(protocol_path.toStdString(), files.data_folder, bytes.toStdString());
  if (kept.empty()) qWarning("The unsaved edits of the protocol window could not be kept.");
}

}  // namespace

int main(int argc, char** argv) {
  const char* argv0 = argc > 0 ? argv[0] : "";
  // --help, --version and the CSV export are commands of their own: no window, so no display
  // needed.
  const std::vector<std::string> command(argc > 0 ? argv + 1 : argv, argv + argc);
  if (const auto code = kronvik::RunInfoCommand(
          command, [argv0] { return InfoFacts(argv0); }, stdout))
    return *code;
  if (const auto code = kronvik::RunCsvExportCommand(command, stdout, stderr)) return *code;
  // Always-on-top, placement and global hot keys need X11: under Wayland run on XWayland.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  // The display repaints a few small cells every 5 ms. Plain image transfers to the X server
  // cost less than shared-memory ones with their completion round trips.
  if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");

  QApplication app(argc, argv);
  // A signal ends the program the normal way from any state, also from a box of the start-up:
  // the open boxes close without an answer, no new one opens, the settings are saved.
  kronvik::MessageBoxPrompts dialogs(kronvik::StopwatchWindow::kTitle);
  kronvik::TerminationSignals termination;
  QObject::connect(&termination, &kronvik::TerminationSignals::Received, [&dialogs] {
    dialogs.EndQuestions();
    QCoreApplication::exit(0);  // ends every event loop, a box's too
  });

  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  const QString program = kronvik::StartedProgramPath(argv0, QApplication::applicationFilePath());
  const kronvik::ProgramFiles files = kronvik::StartedProgramFiles(program);
  QCoreApplication::setApplicationName(QString::fromStdString(files.name));

  // Created in this order; destroyed in reverse, so the protocol window stores its geometry
  // before the main window stores the rest, and the store outlives both.
  const auto store = kronvik::QtSettingsStore::ForProgram(files);
  // The clock calibrates itself for some milliseconds here, then fully in the background.
  kronvik::PrecisionClock high_res_timer;
  auto main_window =
      std::make_unique<kronvik::StopwatchWindow>(arguments, files, high_res_timer, *store, dialogs);
  dialogs.SetOwner(main_window.get());
  auto protocol_window = std::make_unique<kronvik::ProtocolWindow>(
      *store, dialogs, [&main_window] { return main_window->ProtocolPath(); });
  main_window->SetProtocolWindow(protocol_window.get());

  // A signal handled inside a box before the loop runs has nothing left to end: checked again
  // right before the loop starts.
  int code = 0;
  if (!termination.Arrived()) {
    main_window->show();
    ReportKeptEdits(main_window->ProtocolPath(), files, dialogs);
  }
  if (!termination.Arrived()) code = QApplication::exec();

  // Edits nobody could answer for are kept beside the protocol file, once the settings are safe.
  const std::optional<QByteArray> unsaved = protocol_window->UnsavedEdits();
  const QString protocol_path = main_window->ProtocolPath();
  protocol_window.reset();
  main_window.reset();
  if (unsaved) KeepUnsavedEdits(protocol_path, files, *unsaved);
  return code;
}
