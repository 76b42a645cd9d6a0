#include <QApplication>

#include "run/main_window.h"
#include "run/termination_signals.h"

int main(int argc, char** argv) {
  // Always-on-top, placement and global hot keys need X11: under Wayland run on XWayland.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");

  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  kronvik::Tfrm_StopUhr main_window(arguments, QApplication::applicationFilePath());

  // A signal closes the main window like the user would, so the settings are saved.
  kronvik::TerminationSignals signals_;
  QObject::connect(&signals_, &kronvik::TerminationSignals::received, &main_window,
                   &QWidget::close);

  main_window.show();
  return QApplication::exec();
}
