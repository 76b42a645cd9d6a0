#pragma once

#include <QObject>
#include <QPointer>

#include "app/key_router.h"
#include "core/clock/event_stamp_mapper.h"
#include "core/course/command_event.h"
#include "core/keys/key_bindings.h"
#include "core/settings/program_files.h"

namespace kronvik {

class AboutDialog;
class CsvExportDialog;
class GlobalHotKeys;
class HelpWindow;
class ProtocolFile;
class ProtocolWindow;
class SettingsPanel;
class SettingsBinding;
class Stopwatch;
class StopwatchWindow;
class UserPrompts;

// What the stopwatch's commands do. The keys of the key bindings, the buttons, the labels, the
// popup menu and the system-wide hot keys all come here.
class StopwatchCommands : public QObject {
  Q_OBJECT

 public:
  // All of them outlive the commands.
  StopwatchCommands(StopwatchWindow& window, SettingsBinding& settings,
                    const ProtocolFile& protocol, const ProgramFiles& files, UserPrompts& prompts);
  ~StopwatchCommands() override;

  // Runs a command as its key does: only while its key is enabled.
  void Run(Command command);
  // Runs a command given by an input event with the event's time stamp: START/STOP/RESET and
  // the lap count from the stamped moment when the stamp can be trusted.
  void RunAt(Command command, quint64 timestamp);
  // Pause on or off from the Pause key or button, at the event's time stamp when it can be
  // trusted.
  void PauseAt(quint64 timestamp);
  // Ctrl+Shift+F12 starts, stops and resets, Ctrl+Shift+F11 takes a lap, whichever program is
  // active.
  void RegisterHotKeys();
  // The windows built after the stopwatch window, once they exist; the protocol window's keys
  // come here too while it is active.
  void SetAbout(AboutDialog* about);
  void SetPanel(SettingsPanel* panel);
  void SetHelp(HelpWindow* help);
  void SetProtocolWindow(ProtocolWindow* window);
  void ShowHelp();
  // Waits for an export under way: for the program's end.
  void FinishExport();

 signals:
  // A START/STOP/RESET or lap from a key, a button or a hot key ran at that clock count.
  void RunCommanded(const kronvik::StopwatchChange& change, qint64 count);

 private:
  void ConnectControls();
  void ConnectMenu();
  void OpenSettingsPanel();
  void ToggleProtocolWindow();
  void EditProtocolFile();
  void ShowMenu();
  void PrepareMenu();
  void ExportCsv();
  void ChooseCsvFile();
  void ToggleSound();
  void MinimizeAllWindows();
  void ToggleCalendar();
  void CloseCalendar();
  void ShowAbout();
  // timestamp: the press's time stamp; 0 where the desktop gives none.
  void OnGlobalHotKey(int index, quint64 timestamp);

  StopwatchWindow& m_window;
  Stopwatch& m_model;
  SettingsBinding& m_settings;
  const ProtocolFile& m_protocol;
  ProgramFiles m_files;
  UserPrompts& m_prompts;
  QPointer<AboutDialog> m_about;
  QPointer<SettingsPanel> m_panel;
  QPointer<HelpWindow> m_help;
  QPointer<ProtocolWindow> m_protocol_window;
  EventStampMapper m_stamps;
  KeyRouter m_keys;
  GlobalHotKeys* m_hot_keys = nullptr;
  CsvExportDialog* m_export = nullptr;
};

}  // namespace kronvik
