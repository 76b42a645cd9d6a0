#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "app/companion_windows.h"
#include "app/protocol_file.h"
#include "app/serial_trigger.h"
#include "app/settings_binding.h"
#include "app/stopwatch_window.h"
#include "core/settings/program_files.h"
#include "core/settings/switches.h"

namespace kronvik {

class CounterClock;
class PickerDialogs;
class SettingsStore;
class StopwatchCommands;
class UserPrompts;

// The stopwatch window with everything it works with, built and wired in start-up order over
// the clock, the settings store and the boxes it is given: the protocol file, the hardware
// trigger, the commands and the settings, then the About box, the settings panel and the help
// window. When it goes, the settings are saved first.
class StopwatchApp {
 public:
  // arguments: the command line without the program name. The clock, the store and the prompts
  // outlive the stopwatch.
  StopwatchApp(const QStringList& arguments, const ProgramFiles& files, CounterClock& clock,
               SettingsStore& store, UserPrompts& prompts);
  ~StopwatchApp();
  StopwatchApp(const StopwatchApp&) = delete;
  StopwatchApp& operator=(const StopwatchApp&) = delete;

  StopwatchWindow& Window() { return m_window; }
  StopwatchCommands& Commands() { return *m_commands; }
  SettingsPanel& Panel() { return *m_panel; }
  // The protocol file runs are written to: the configured one, else the default.
  QString ProtocolPath() const { return m_protocol.Path(); }
  // The protocol window is built after the stopwatch and goes before it; null detaches it.
  void SetProtocolWindow(ProtocolWindow* window);
  // The ticks stop first, so none comes while an error box of the save is open.
  void SaveSettings();

 private:
  void BuildHardwareMenu();
  void BuildAboutBox();
  void BuildSettingsPanel();
  // The settings, then the serial port closed.
  void SaveState();

  ProgramFiles m_files;
  UserPrompts& m_prompts;
  Switches m_switches;
  CompanionWindows m_companions;
  ProtocolFile m_protocol;
  StopwatchWindow m_window;
  SerialTrigger m_trigger;
  SettingsBinding m_settings;
  std::unique_ptr<StopwatchCommands> m_commands;
  std::unique_ptr<PickerDialogs> m_panel_dialogs;
  std::unique_ptr<SettingsPanel> m_panel;
};

}  // namespace kronvik
