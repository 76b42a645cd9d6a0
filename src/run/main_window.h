#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <random>

#include "run/main_widgets.h"
#include "run/run_outputs.h"
#include "run/run_protocol_sink.h"
#include "settings/command_line.h"
#include "settings/main_settings.h"
#include "timing/clock_format.h"

class QKeyEvent;
class QMenu;
class QTimer;

namespace kronvik {

class CounterClock;
class HardwareTrigger;
class ProgramDialogs;
class RunControl;
class SettingsStore;
class SoundPlayer;
class TFormProtocol;

// The borderless, always-on-top main window: owns the display, the buttons, the
// interface timer and the run control, and carries out what the run control asks for.
class Tfrm_StopUhr : public QWidget, private RunOutputs, private RunProtocolSink {
  Q_OBJECT

 public:
  // The application title: this window's title and the caption of the program's boxes.
  static constexpr char kTitle[] = "Kronvik";

  // arguments: the command line without the program name. The clock, the settings store and
  // the dialogs outlive the window.
  Tfrm_StopUhr(const QStringList& arguments, const QString& executable_path, CounterClock& clock,
               SettingsStore& store, ProgramDialogs& dialogs, QWidget* parent = nullptr);
  ~Tfrm_StopUhr() override;

  const CommandLine& Switches() const { return m_switches; }
  const MainWidgets& Widgets() const { return m_widgets; }
  RunControl& Run() const { return *m_run; }
  QTimer* Timer1() const { return m_timer1; }
  SoundPlayer* Sounds() const { return m_sounds; }
  // The file name the program was started by, without directory and extension: names the
  // settings.
  const QString& BaseName() const { return m_base_name; }
  // The protocol file runs are written to: the configured one, else the default.
  QString ProtocolPath() const;
  // The protocol window is created after the main window and destroyed before it.
  void SetProtocolWindow(TFormProtocol* window) { m_protocol_window = window; }
  HardwareTrigger& Hardware() const { return *m_hardware; }
  QMenu* PopupMenu1() const { return m_popup_menu; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void FormCreate(const QStringList& arguments);
  void FormDestroy();
  void LoadSettings();
  void SaveSettings();
  void Protocol1Click();
  void Notepad1Click();
  void ApplyLayout();
  void ConnectCommands();
  void CreatePopupMenu();
  // The key belongs to an enabled hidden menu item that serves every window.
  bool IsApplicationKey(const QKeyEvent& key) const;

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

  CounterClock& m_clock;
  SettingsStore& m_store;
  ProgramDialogs& m_dialogs;
  QString m_executable_path;
  QString m_base_name;
  CommandLine m_switches;
  ClockFormat m_format;
  int m_zoom_level = 0;
  // Settings kept as loaded and written back at the end; their features come with the
  // window shell.
  MainSettings m_kept;
  QString m_protocol_path;  // as configured; empty for the default
  QString m_default_protocol_path;
  std::minstd_rand m_random;  // the display jitter

  MainWidgets m_widgets;
  QTimer* m_timer1 = nullptr;
  SoundPlayer* m_sounds = nullptr;
  std::unique_ptr<RunControl> m_run;
  HardwareTrigger* m_hardware = nullptr;
  QMenu* m_popup_menu = nullptr;
  TFormProtocol* m_protocol_window = nullptr;
};

}  // namespace kronvik
