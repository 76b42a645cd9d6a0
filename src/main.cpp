#include <QApplication>

#include "run/main_window.h"
#include "run/termination_signals.h"
#include "timing/high_res_timer.h"

int main(int argc, char** argv) {
  // Always-on-top, placement and global hot keys need X11: under Wayland run on XWayland.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");

  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  // The clock calibrates itself (about one second) before the window is created.
  kronvik::THighResTimer high_res_timer;
  kronvik::Tfrm_StopUhr main_window(arguments, QApplication::applicationFilePath(),
                                    high_res_timer);

  // A signal closes the main window like the user would, so the settings are saved.
  kronvik::TerminationSignals signals_;
  QObject::connect(&signals_, &kronvik::TerminationSignals::received, &main_window,
                   &QWidget::close);

  main_window.show();
  return QApplication::exec();
}
