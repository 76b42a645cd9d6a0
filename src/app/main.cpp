#include <QApplication>
#include <QFile>
#include <QFontMetrics>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/program_accessibility.h"
#include "app/program_lifetime.h"
#include "core/clock/precision_clock.h"
#include "core/protocol/csv_export_command.h"
#include "core/settings/info_command.h"
#include "core/settings/user_home.h"
#include "platform/dbus/bus_autolaunch_block.h"
#include "platform/dbus/portal_global_shortcuts.h"
#include "ui/program_translations.h"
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

}  // namespace

int main(int argc, char** argv) {
  // Without HOME the settings would go to "/.config": the password database knows the home.
  if (qEnvironmentVariableIsEmpty("HOME")) qputenv("HOME", kronvik::UserHomeFolder().c_str());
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
      kronvik::PortalGlobalShortcuts::WaylandSession())
    qputenv("QT_QPA_PLATFORM", "xcb");
  // The display repaints a few small cells every 5 ms. Plain image transfers to the X server
  // cost less than shared-memory ones with their completion round trips.
  if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");

  // Qt asks the session bus for screen readers when the window is first shown; where none runs,
  // the D-Bus library must not start one.
  kronvik::BusAutolaunchBlock bus_autolaunch_block;
  // The clock calibrates itself for some milliseconds (then fully in the background): beside the
  // application's connection to the display, not after it.
  std::future<std::unique_ptr<kronvik::PrecisionClock>> clock =
      std::async(std::launch::async, [] { return std::make_unique<kronvik::PrecisionClock>(); });
  kronvik::InstallApplicationAccessibility();
  QApplication app(argc, argv);
  const kronvik::ProgramTranslations translations;
  kronvik::InstallWidgetAccessibility();
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  // The first font asked for sets up the fonts (fontconfig's configuration, the font list), some
  // milliseconds the first frame needs anyway: spent while the clock calibrates, not after.
  QFontMetrics(QApplication::font()).height();
  kronvik::ProgramLifetime program(
      arguments, kronvik::StartedProgramPath(argv0, QApplication::applicationFilePath()),
      clock.get());
  return program.Run(bus_autolaunch_block);
}
