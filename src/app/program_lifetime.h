#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

#include "app/stopwatch_window.h"
#include "core/settings/program_files.h"
#include "platform/unix/termination_signals.h"
#include "ui/message_box_prompts.h"

namespace kronvik {

class BusAutolaunchBlock;
class PrecisionClock;
class QtSettingsStore;
class StopwatchAssembly;

// The program from its first window to its end: owns what outlives the windows (the boxes,
// the end by a signal, the settings store, the clock) and the stopwatch with its windows, runs
// the event loop and ends the program, also without a display. Built in this order and gone in
// reverse, so the store outlives the stopwatch.
class ProgramLifetime {
  Q_DECLARE_TR_FUNCTIONS(ProgramLifetime)

 public:
  // arguments: the command line without the program name; program_path: the path the program
  // was started by; clock: the program's clock, made while the application connected to the
  // display (it calibrates itself for some milliseconds).
  ProgramLifetime(const QStringList& arguments, const QString& program_path,
                  std::unique_ptr<PrecisionClock> clock);
  ~ProgramLifetime();

  // Shows the stopwatch and runs the event loop until the window closes or a signal ends it;
  // then ends the program. Returns the exit code. The block holds until the window is shown.
  int Run(BusAutolaunchBlock& bus_autolaunch_block);
  // Saves the settings and keeps the protocol window's edits without the display, which may be
  // gone, and without any box: for an end that gives the windows no time to close.
  void EndWithoutDisplay();

 private:
  // Edits kept from an earlier end are named at every start until the user has dealt with them.
  void ReportKeptEdits();
  void End();
  void KeepWhatIsNotInTheFile();
  void KeepUnsavedEdits(const QString& protocol_path, const QByteArray& bytes) const;

  ProgramFiles m_files;
  MessageBoxPrompts m_prompts{StopwatchWindow::kTitle};
  TerminationSignals m_termination;
  std::unique_ptr<QtSettingsStore> m_store;
  std::unique_ptr<PrecisionClock> m_clock;
  std::unique_ptr<StopwatchAssembly> m_stopwatch;
};

}  // namespace kronvik
