#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/serial/port_map.h"
#include "core/serial/serial_port.h"
#include "core/trigger/dsr_trigger.h"
#include "core/trigger/hardware_menu_model.h"
#include "core/trigger/serial_port_selector.h"
#include "core/trigger/stopwatch_trigger_target.h"
#include "ui/qt_hand_over.h"

class QAction;
class QMenu;

namespace kronvik {

// The main window's hardware trigger: the serial port `Port` watching DSR, the trigger
// algorithms driving the run control, and the Hardware submenu that chooses both.
class SerialTrigger : public QObject {
  Q_OBJECT

 public:
  // port_map_path names the text file that maps COMn to devices; show_error shows a
  // failure of a port chosen in the menu.
  SerialTrigger(Stopwatch& run, const std::string& port_map_path,
                std::function<void(const QString&)> show_error, QObject* parent = nullptr);
  ~SerialTrigger() override;

  // Probes COM1..COM16 once and fills the Hardware submenu.
  void BuildHardwareMenu();
  // The stored "Port" and "Alg", while the settings are read.
  void RestoreSettings(int port, int trigger_algorithm);
  // Near the end of start-up: a stored port that cannot be opened quietly becomes None.
  void OpenStoredPort();
  HardwareSettings ExitValues() const { return m_menu.ExitValues(); }
  void Close() { m_port.Close(); }
  int Algorithm() const { return m_algorithms.Algorithm(); }

  // In a course every DSR event goes to on_edge first, with the modem status and the edge's
  // stamp. stopwatch_follows: the trigger algorithm drives the stopwatch as without a course;
  // else the course does (the finish station).
  using CourseEdge = std::function<void(uint32_t modem_status, std::optional<int64_t> stamp)>;
  void JoinCourse(CourseEdge on_edge, bool stopwatch_follows);
  // The course's items, below the others on the Hardware submenu.
  void SetCourseActions(const QList<QAction*>& actions);

  QMenu* HardwareMenu() const { return m_hardware_menu; }
  SerialPort& Port() { return m_port; }

 signals:
  // A DSR event was acted on: the run control may have changed.
  void Triggered();

 private:
  void OnDsrEvent();
  void Choose(int group, int value);
  void RenderMenu();

  PortMap m_ports;
  QtHandOver m_hand_over;
  SerialPort m_port;
  SerialPortSelector m_trigger_port;
  StopwatchTriggerTarget m_target;
  DsrTrigger m_algorithms;
  HardwareMenuModel m_menu;
  std::function<void(const QString&)> m_show_error;
  QMenu* m_hardware_menu = nullptr;
  CourseEdge m_course_edge;
  bool m_stopwatch_follows = true;
  QList<QAction*> m_course_actions;
};

}  // namespace kronvik
