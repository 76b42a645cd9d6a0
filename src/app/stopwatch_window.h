#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <random>

#include "app/main_menu.h"
#include "app/stopwatch_controls.h"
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
class ConfigDialogs;
class CounterClock;
class HardwareTrigger;
class HelpWindow;
class KeyRouter;
class MainBackground;
class ProgramDialogs;
class RunControl;
class ScreenSaverInhibitor;
class SettingsStore;
class SoundPlayer;
class TFormConfig;
class TFormProtocol;
class Tfm_About;
class TSysHotKey;
class TTransparentWnd;
class WindowDragger;

// The borderless, always-on-top main window: owns the display, the buttons, the menus,
// the interface timer and the run control, and carries out what the run control asks for.
// Its command handlers live in main_window_commands.cpp.
class Tfrm_StopUhr : public QWidget,
                     private RunOutputs,
                     private RunProtocolSink,
                     private LookOutputs {
  Q_OBJECT

 public:
  // The application title: this window's title and the caption of the program's boxes.
  static constexpr char kTitle[] = "Kronvik";

  // arguments: the command line without the program name. The clock, the settings store and
  // the dialogs outlive the window.
  Tfrm_StopUhr(const QStringList& arguments, const QString& executable_path, CounterClock& clock,
               SettingsStore& store, ProgramDialogs& dialogs, QWidget* parent = nullptr);
  ~Tfrm_StopUhr() override;

  const MainWidgets& Widgets() const { return m_widgets; }
  const PopupMenu& Popup() const { return m_popup; }
  RunControl& Run() const { return *m_run; }
  QTimer* Timer1() const { return m_timer1; }
  MainBackground& Background() const { return *m_background; }
  const HiddenCommandMenu& MainMenu1() const { return m_menu; }
  const WindowLook& Look() const { return m_look; }
  TFormConfig& FormConfig() const { return *m_config; }
  int ZoomLevel() const { return m_zoom_level; }
  // The protocol file runs are written to: the configured one, else the default.
  QString ProtocolPath() const;
  // The protocol window is created after the main window and destroyed before it.
  void SetProtocolWindow(TFormProtocol* window);
  // Runs a command of the hidden menu, as its key does: only while its item is enabled.
  void RunHiddenCommand(HiddenCommand command);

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
  void Configuration1Click();
  void ApplyConfiguration(const ConfigValues& values);
  ConfigValues CurrentConfiguration() const;
  void Protocol1Click();
  void Notepad1Click();
  void mZoomClick();
  void MMenuClick();
  void PopupMenu1Popup();
  void sbSoundClick();
  void smMinimizeClick();
  void Calendar1Click();
  void MonthCalendar1DblClick();
  void KronvikHelp1Click();
  void About1Click();
  void Exit1Click();
  void ExportCsv1Click();
  void SetupHotKeys();
  void SysHotKey1HotKey(int index);

  // Looks.
  void FormActivate();
  void FormDeactivate();
  void AppActivate();
  void AppDeactivate();
  ActivationState CurrentActivation() const;

  // RunOutputs
  void SetTimerEnabled(bool enabled) override;
  void PlaySound(std::string_view name) override;
  void WarningBeep() override;
  void RestoreApplication() override;
  void FocusStartButton() override;
  std::string StartStamp() override;
  int DrawJitter() override;
  void ShowDisplayText(const std::string& text) override;
  void StateChanged() override;
  // RunProtocolSink
  bool AppendRunToProtocol(const std::vector<std::string>& entries) override;
  // LookOutputs
  void SetMainTranslucent(bool translucent) override;
  void SetPanelTranslucent(bool translucent) override;
  void SetPanelButtonsVisible(bool visible) override;
  void SetPauseVisible(bool visible) override;

  CounterClock& m_clock;
  SettingsStore& m_store;
  ProgramDialogs& m_dialogs;
  QString m_executable_path;
  CommandLine m_switches;
  ClockFormat m_format;
  int m_zoom_level = 0;
  QString m_protocol_path;  // as configured; empty for the default
  QString m_default_protocol_path;
  std::minstd_rand m_random;  // the display jitter

  HiddenCommandMenu m_menu;
  WindowLook m_look{m_menu, *this};
  MainWidgets m_widgets;
  PopupMenu m_popup;
  MainBackground* m_background = nullptr;
  WindowDragger* m_dragger = nullptr;
  TTransparentWnd* m_transparent = nullptr;  // TransparentWnd1
  ActivationMonitor* m_activation = nullptr;
  KeyRouter* m_keys = nullptr;
  TSysHotKey* m_hot_keys = nullptr;  // SysHotKey1
  Tfm_About* m_about = nullptr;      // fm_About
  HelpWindow* m_help = nullptr;
  ScreenSaverInhibitor* m_screen_saver = nullptr;
  // FormConfig: a top-level window of its own, below the main window, not its child.
  std::unique_ptr<ConfigDialogs> m_config_dialogs;
  std::unique_ptr<TFormConfig> m_config;
  QTimer* m_timer1 = nullptr;
  SoundPlayer* m_sounds = nullptr;
  std::unique_ptr<RunControl> m_run;
  HardwareTrigger* m_hardware = nullptr;
  TFormProtocol* m_protocol_window = nullptr;
};

}  // namespace kronvik
