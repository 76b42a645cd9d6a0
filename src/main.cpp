#include <QApplication>
#include <QFileInfo>

#include "protocol/csv_export_command.h"
#include "protocol/form_protocol.h"
#include "protocol/message_box_dialogs.h"
#include "run/main_window.h"
#include "run/termination_signals.h"
#include "settings/info_command.h"
#include "settings/qt_settings_store.h"
#include "timing/high_res_timer.h"

int main(int argc, char** argv) {
  // --help, --version and the CSV export are commands of their own: no window, so no display
  // needed.
  const std::vector<std::string> command(argv + 1, argv + argc);
  if (const auto code =
          kronvik::RunInfoCommand(command, kronvik::ProgramFacts::OfThisProcess(argv[0]), stdout))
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
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  const QString executable = QApplication::applicationFilePath();

  // Declared in creation order; destroyed in reverse, so the protocol window stores its
  // geometry before the main window stores the rest, and the store outlives both.
  const auto store = kronvik::QtSettingsStore::ForProgram(QFileInfo(executable).completeBaseName());
  kronvik::MessageBoxDialogs dialogs;
  // The clock calibrates itself for some milliseconds here, then fully in the background.
  kronvik::THighResTimer high_res_timer;
  kronvik::Tfrm_StopUhr main_window(arguments, executable, high_res_timer, *store, dialogs);
  kronvik::TFormProtocol protocol_window(*store, dialogs,
                                         [&main_window] { return main_window.ProtocolPath(); });
  main_window.SetProtocolWindow(&protocol_window);

  // A signal closes the main window like the user would, so the settings are saved.
  kronvik::TerminationSignals signals_;
  QObject::connect(&signals_, &kronvik::TerminationSignals::received, &main_window,
                   &kronvik::Tfrm_StopUhr::CloseWithoutQuestions);

  main_window.show();
  return QApplication::exec();
}
