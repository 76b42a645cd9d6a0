#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "settings/command_line.h"
#include "timing/clock_format.h"

class QTimer;

namespace kronvik {

class TimeDisplay;

// The borderless, always-on-top main window: owns the display, the buttons, the
// interface timer and all run state.
class Tfrm_StopUhr : public QWidget {
  Q_OBJECT

 public:
  // arguments: the command line without the program name.
  Tfrm_StopUhr(const QStringList& arguments, const QString& executable_path,
               QWidget* parent = nullptr);
  ~Tfrm_StopUhr() override;

  const CommandLine& Switches() const { return m_switches; }
  TimeDisplay* Display() const { return m_display; }
  QTimer* Timer1() const { return m_timer1; }
  // The executable's file name without directory and extension: names the settings.
  const QString& BaseName() const { return m_base_name; }

 private:
  void FormCreate(const QStringList& arguments);
  void FormDestroy();
  void ApplyLayout();

  QString m_executable_path;
  QString m_base_name;
  CommandLine m_switches;
  ClockFormat m_format;
  int m_zoom_level = 0;

  TimeDisplay* m_display = nullptr;  // lbl_StopUhr
  QTimer* m_timer1 = nullptr;
};

}  // namespace kronvik
