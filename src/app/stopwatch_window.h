#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <random>

#include "app/main_menu.h"
#include "app/stopwatch_controls.h"
#include "core/settings/program_files.h"
#include "core/settings/switches.h"
#include "core/stopwatch/finished_run_sink.h"
#include "core/stopwatch/stopwatch_view.h"
#include "core/time/clock_format.h"
#include "core/window/key_bindings.h"
#include "core/window/window_look.h"
#include "ui/panel_values.h"

class QTimer;

namespace kronvik {

class ActivationMonitor;
class PickerDialogs;
class CounterClock;
class SerialTrigger;
class HelpWindow;
class KeyRouter;
class WindowFace;
class UserPrompts;
class Stopwatch;
class ScreenSaverInhibitor;
class SettingsStore;
class SoundPlayer;
class SettingsPanel;
class ProtocolWindow;
class AboutDialog;
class GlobalHotKeys;
class WindowTranslucency;
class WindowDragger;

// The borderless, always-on-top main window: owns the display, the buttons, the menus,
// the interface timer and the run control, and carries out what the run control asks for.
// Its command handlers live in main_window_commands.cpp.
class StopwatchWindow : public QWidget,
                        private StopwatchView,
                        private FinishedRunSink,
                        private WindowLookView {
  Q_OBJECT

 public:
  // The application title: this window's title and the caption of the program's boxes.
  static constexpr char kTitle[] = "Kronvik";

  // arguments: the command line without the program name. The clock, the settings store and
  // the dialogs outlive the window.
  StopwatchWindow(const QStringList& arguments, const ProgramFiles& files, CounterClock& clock,
                  SettingsStore& store, UserPrompts& dialogs, QWidget* parent = nullptr);
  ~StopwatchWindow() override;

  const StopwatchControls& Widgets() const { return m_widgets; }
  const MainMenu& Popup() const { return m_popup; }
  Stopwatch& Run() const { return *m_run; }
  QTimer* TickTimer() const { return m_tick_timer; }
  WindowFace& Background() const { return *m_background; }
  const KeyBindings& Bindings() const { return m_menu; }
  const WindowLook& Look() const { return m_look; }
  SettingsPanel& FormConfig() const { return *m_config; }
  int ZoomLevel() const { return m_zoom_level; }
  // The protocol file runs are written to: the configured one, else the default.
  QString ProtocolPath() const;
  // The protocol window is created after the main window and destroyed before it.
  void SetProtocolWindow(ProtocolWindow* window);
  // Runs a command of the hidden menu, as its key does: only while its item is enabled.
  void RunCommand(Command command);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FormCreate(const QStringList& arguments);
  // The windows created after the main window: the About box, the configuration panel and
  // the help window.
  void CreateCompanions();
  void FormDestroy();
  void LoadSettings();
  void SaveSettings();
  void ConnectCommands();
  void ConnectPopupMenu();
  void ConnectLook();
  void ApplyLayout();
  void ApplyWindowShape();
  // The screen stays on while a run counts and the window shows.
  void KeepScreenAwake();

  // Commands.
  void OpenSettingsPanel();
  void ApplyPanelValues(const PanelValues& values);
  PanelValues CurrentPanelValues() const;
  void ToggleProtocolWindow();
  void EditProtocolFile();
  void ToggleZoom();
  void ShowMenu();
  void PrepareMenu();
  void ToggleSound();
  void MinimizeAllWindows();
  void ShowCalendar();
  void CloseCalendar();
  void ShowHelp();
  void ShowAbout();
  void Quit();
  void ExportCsv();
  void SetupHotKeys();
  void OnGlobalHotKey(int index);

  // Looks.
  void OnWindowActivated();
  void OnWindowDeactivated();
  void OnAppActivated();
  void OnAppDeactivated();
  ActivationState CurrentActivation() const;

  // StopwatchView
  void SetTimerEnabled(bool enabled) override;
  void PlaySound(std::string_view name) override;
  void WarningBeep() override;
  void RestoreApplication() override;
  void FocusStartButton() override;
  std::string StartStamp() override;
  int DrawJitter() override;
  void ShowDisplayText(const std::string& text) override;
  void StateChanged() override;
  // FinishedRunSink
  bool AppendRunToProtocol(const std::vector<std::string>& entries) override;
  // WindowLookView
  void SetMainTranslucent(bool translucent) override;
  void SetPanelTranslucent(bool translucent) override;
  void SetPanelButtonsVisible(bool visible) override;
  void SetPauseVisible(bool visible) override;

  CounterClock& m_clock;
  SettingsStore& m_store;
  UserPrompts& m_dialogs;
  ProgramFiles m_files;
  Switches m_switches;
  ClockFormat m_format;
  int m_zoom_level = 0;
  QString m_protocol_path;  // as configured; empty for the default
  QString m_default_protocol_path;
  std::minstd_rand m_random;  // the display jitter

  KeyBindings m_menu;
  WindowLook m_look{m_menu, *this};
  StopwatchControls m_widgets;
  MainMenu m_popup;
  WindowFace* m_background = nullptr;
  WindowDragger* m_dragger = nullptr;
  WindowTranslucency* m_transparent = nullptr;  // TransparentWnd1
  ActivationMonitor* m_activation = nullptr;
  KeyRouter* m_keys = nullptr;
  GlobalHotKeys* m_hot_keys = nullptr;  // SysHotKey1
  AboutDialog* m_about = nullptr;       // fm_About
  HelpWindow* m_help = nullptr;
  ScreenSaverInhibitor* m_screen_saver = nullptr;
  // FormConfig: a top-level window of its own, below the main window, not its child.
  std::unique_ptr<PickerDialogs> m_config_dialogs;
  std::unique_ptr<SettingsPanel> m_config;
  QTimer* m_tick_timer = nullptr;
  SoundPlayer* m_sounds = nullptr;
  std::unique_ptr<Stopwatch> m_run;
  SerialTrigger* m_hardware = nullptr;
  ProtocolWindow* m_protocol_window = nullptr;
};

}  // namespace kronvik
