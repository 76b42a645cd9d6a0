#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "app/stopwatch_window.h"
#include "core/settings/program_files.h"
#include "platform/unix/termination_signals.h"
#include "ui/message_box_prompts.h"

namespace kronvik {

class PrecisionClock;
class ProtocolWindow;
class QtSettingsStore;
class StopwatchApp;

// The program on the desktop: its boxes, the end by a signal, the settings store, the clock,
// the stopwatch and the protocol window. They are built in this order and go in reverse, so the
// protocol window stores its geometry before the stopwatch stores the rest, and the store
// outlives both.
class Application {
 public:
  // arguments: the command line without the program name; program_path: the path the program
  // was started by.
  Application(const QStringList& arguments, const QString& program_path);
  ~Application();

  // Shows the stopwatch and runs the event loop until the window closes or a signal ends it;
  // then ends the program. Returns the exit code.
  int Run();
  // Saves the settings and keeps the protocol window's edits without the display, which may be
  // gone, and without any box: for an end that gives the windows no time to close.
  void EndWithoutDisplay();

 private:
  // Edits kept from an earlier end are named at every start until the user has dealt with them.
  void ReportKeptEdits();
  void End();
  void KeepUnsavedEdits(const QString& protocol_path, const QByteArray& bytes) const;

  ProgramFiles m_files;
  MessageBoxPrompts m_prompts{StopwatchWindow::kTitle};
  TerminationSignals m_termination;
  std::unique_ptr<QtSettingsStore> m_store;
  std::unique_ptr<PrecisionClock> m_clock;
  std::unique_ptr<StopwatchApp> m_stopwatch;
  std::unique_ptr<ProtocolWindow> m_protocol_window;
};

}  // namespace kronvik
