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
#include "timing/clock_format.h"

class QTimer;

namespace kronvik {

class CounterClock;
class RunControl;
class SoundPlayer;

// The borderless, always-on-top main window: owns the display, the buttons, the
// interface timer and the run control, and carries out what the run control asks for.
class Tfrm_StopUhr : public QWidget, private RunOutputs, private RunProtocolSink {
  Q_OBJECT

 public:
  // arguments: the command line without the program name. The clock is the program's
  // high-resolution clock; it outlives the window.
  Tfrm_StopUhr(const QStringList& arguments, const QString& executable_path, CounterClock& clock,
               QWidget* parent = nullptr);
  ~Tfrm_StopUhr() override;

  const CommandLine& Switches() const { return m_switches; }
  const MainWidgets& Widgets() const { return m_widgets; }
  RunControl& Run() const { return *m_run; }
  QTimer* Timer1() const { return m_timer1; }
  SoundPlayer* Sounds() const { return m_sounds; }
  // The executable's file name without directory and extension: names the settings.
  const QString& BaseName() const { return m_base_name; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate(const QStringList& arguments);
  void FormDestroy();
  void ApplyLayout();
  void ConnectCommands();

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
  QString m_executable_path;
  QString m_base_name;
  CommandLine m_switches;
  ClockFormat m_format;
  int m_zoom_level = 0;
  std::minstd_rand m_random;  // the display jitter

  MainWidgets m_widgets;
  QTimer* m_timer1 = nullptr;
  SoundPlayer* m_sounds = nullptr;
  std::unique_ptr<RunControl> m_run;
};

}  // namespace kronvik
