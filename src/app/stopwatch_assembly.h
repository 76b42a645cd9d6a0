#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "app/protocol_file.h"
#include "app/serial_trigger.h"
#include "app/settings_binding.h"
#include "app/stopwatch_window.h"
#include "core/settings/program_files.h"
#include "core/settings/switches.h"

namespace kronvik {

class CounterClock;
class CourseAssembly;
class PickerDialogs;
class ProtocolWindow;
class SettingsPanel;
class SettingsStore;
class StopwatchCommands;
class UserPrompts;

// Builds the stopwatch window and everything it works with, wires them and owns them: the
// protocol file, the hardware trigger, the settings, the commands, then the About box, the
// settings panel, the help window and the protocol window, in start-up order, and the course
// when one is configured. When it goes, the course leaves the broker first, the protocol window
// stores its geometry, then the settings are saved and the port closed.
class StopwatchAssembly {
 public:
  // arguments: the command line without the program name. The clock, the store and the prompts
  // outlive the stopwatch.
  StopwatchAssembly(const QStringList& arguments, const ProgramFiles& files, CounterClock& clock,
                    SettingsStore& store, UserPrompts& prompts);
  ~StopwatchAssembly();
  StopwatchAssembly(const StopwatchAssembly&) = delete;
  StopwatchAssembly& operator=(const StopwatchAssembly&) = delete;

  StopwatchWindow& Window() { return m_window; }
  StopwatchCommands& Commands() { return *m_commands; }
  SettingsPanel& Panel() { return *m_panel; }
  ProtocolWindow& Protocol() { return *m_protocol_window; }
  ProtocolFile& Runs() { return m_protocol; }
  // The protocol file runs are written to: the configured one, else the default.
  QString ProtocolPath() const { return m_protocol.Path(); }
  // Waits for the file work under way (a save of the protocol window, an export): for the end.
  void FinishFileWork();
  // The ticks stop first, so none comes while an error box of the save is open.
  void SaveSettings();

 private:
  // A run the protocol file does not take is said at once, kept and counted once written.
  void KeepRunsTheFileDoesNotTake();
  // What the first frame does not need: the stored serial port opened, the hot keys, the sound
  // output and the screen saver's hold.
  void StartAfterFirstFrame();
  void BuildHardwareMenu();
  void BuildAboutBox();
  void BuildSettingsPanel();
  void BuildProtocolWindow(SettingsStore& store);
  // The settings, then the serial port closed.
  void SaveState();

  ProgramFiles m_files;
  UserPrompts& m_prompts;
  Switches m_switches;
  ProtocolFile m_protocol;
  StopwatchWindow m_window;
  SerialTrigger m_trigger;
  SettingsBinding m_settings;
  std::unique_ptr<StopwatchCommands> m_commands;
  std::unique_ptr<PickerDialogs> m_panel_dialogs;
  std::unique_ptr<SettingsPanel> m_panel;
  std::unique_ptr<ProtocolWindow> m_protocol_window;
  // Only when a course is configured.
  std::unique_ptr<CourseAssembly> m_course;
};

}  // namespace kronvik
