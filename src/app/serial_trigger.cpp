/*
 * Turns DSR events of a serial port into stopwatch actions and keeps the Hardware submenu in step
 * with the chosen port and algorithm. An event arrives through the port's callback and goes to the
 * course, if one has joined, then to the trigger algorithms unless the course drives the stopwatch
 * itself; Triggered follows in both cases. Choices run from a menu action through Choose into the
 * menu model, and the submenu is then built anew from that model.
 */
#include "app/serial_trigger.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <exception>
#include <memory>
#include <optional>

#include "core/serial/port_probe.h"
#include "core/serial/posix_serial_device.h"
#include "core/serial/serial_errors.h"
#include "ui/translated_message.h"

namespace kronvik {
namespace {

constexpr int kDataBits = 5;
constexpr int kBufferSize = 64;

std::string ComName(int port) { return "COM" + std::to_string(port); }

}  // namespace

SerialTrigger::SerialTrigger(Stopwatch& run, const std::string& port_map_path,
                             std::function<void(const QString&)> show_error, QObject* parent)
    : QObject(parent),
      m_ports(PortMap::Load(port_map_path)),
      m_port(std::make_unique<PosixSerialDevice>(m_ports), m_hand_over.Core()),
      m_trigger_port(m_port),
      m_target(run),
      m_algorithms(m_target),
      m_menu(m_trigger_port, m_algorithms),
      m_show_error(std::move(show_error)),
      m_hardware_menu(new QMenu(tr("Hardware"))) {
  // The window watches the DSR line only, on a five-bit line as it was laid out.
  m_port.SetEvents(SerialEvents{SerialEvent::kDsr});
  m_port.SetDataBits(kDataBits);
  m_port.SetWriteBufferSize(kBufferSize);
  m_port.SetReadBufferSize(kBufferSize);
  m_port.on_dsr = [this](SerialPort&) { OnDsrEvent(); };
  // Edges are stamped on the port's thread with the run control's own clock.
  m_port.SetEventClock(CounterReader(run.Clock()));
  m_hardware_menu->setObjectName("HardwareMenu");
  m_hardware_menu->setAccessibleName(m_hardware_menu->title());
  RenderMenu();
}

// The port is closed before the members go: its DSR callback uses the algorithms and the target,
// which are declared after the port and so destroyed before it.
SerialTrigger::~SerialTrigger() {
  m_port.Close();
  // The menu is created without a parent, so it is deleted here.
  delete m_hardware_menu;
}

void SerialTrigger::BuildHardwareMenu() {
  const PortProbe probe([this](int port) { return m_ports.DevicePath(ComName(port)); });
  m_menu.BuildHardwareMenu([&probe](int port) { return probe.Present(port); });
  RenderMenu();
}

void SerialTrigger::RestoreSettings(int port, int trigger_algorithm) {
  m_menu.RestoreSettings(port, trigger_algorithm);
  RenderMenu();
}

void SerialTrigger::OpenStoredPort() {
  m_menu.OpenStoredPort();
  RenderMenu();
}

void SerialTrigger::JoinCourse(CourseEdge on_edge, bool stopwatch_follows) {
  m_course_edge = std::move(on_edge);
  m_stopwatch_follows = stopwatch_follows;
}

void SerialTrigger::SetCourseActions(const QList<QAction*>& actions) {
  m_course_actions = actions;
  RenderMenu();
}

void SerialTrigger::OnDsrEvent() {
  // Read once: the course and the algorithm see the same word.
  const uint32_t status = m_port.ModemStatus();
  if (m_course_edge) m_course_edge(status, m_port.EventStamp());
  if (m_stopwatch_follows) {
    // The stamp is set for this one call and cleared right after, so it does not stay with the
    // target for an action that has no edge.
    m_target.SetEdgeCount(m_port.EventStamp());
    m_algorithms.OnDsrEvent(status);
    m_target.SetEdgeCount(std::nullopt);
  }
  emit Triggered();
}

void SerialTrigger::Choose(int group, int value) {
  try {
    if (group == HardwareMenuModel::kAlgorithmGroup)
      m_menu.ChooseAlgorithm(value);
    else
      m_menu.ChoosePort(value);
  } catch (const SerialError& error) {
    // SerialError is caught first because its message can be translated; of other exceptions the
    // plain what() text is shown.
    m_show_error(Translated(error.Message()));
  } catch (const std::exception& error) {
    m_show_error(QString::fromStdString(error.what()));
  }
  // Rendered after a failure too: the click has already moved the check mark, and this puts it
  // back to what the model holds.
  RenderMenu();
}

void SerialTrigger::RenderMenu() {
  m_hardware_menu->clear();
  // One exclusive group each, so checking a port leaves the checked algorithm alone.
  QActionGroup* ports = new QActionGroup(m_hardware_menu);
  QActionGroup* algorithms = new QActionGroup(m_hardware_menu);
  for (const HardwareMenuItem& item : m_menu.Items()) {
    if (item.radio_group == HardwareMenuModel::kSeparatorGroup) {
      m_hardware_menu->addSeparator();
      continue;
    }
    QAction* action = m_hardware_menu->addAction(
        item.translated
            ? QCoreApplication::translate(HardwareMenuModel::kCaptionContext, item.caption.c_str())
            : QString::fromStdString(item.caption));
    action->setCheckable(true);
    action->setChecked(item.checked);
    action->setEnabled(item.enabled);
    (item.radio_group == HardwareMenuModel::kAlgorithmGroup ? algorithms : ports)
        ->addAction(action);
    // The queued lambda runs after this loop, when the reference to the item no longer holds, so
    // it takes copies of both numbers.
    const int group = item.radio_group;
    const int value = item.value;
    // Queued: the menu is rebuilt by the choice, so its actions must not be in use then.
    connect(
        action, &QAction::triggered, this, [this, group, value] { Choose(group, value); },
        Qt::QueuedConnection);
  }
  // Not the menu's: clearing it leaves them to their owner.
  if (!m_course_actions.isEmpty()) {
    m_hardware_menu->addSeparator();
    m_hardware_menu->addActions(m_course_actions);
  }
}

}  // namespace kronvik
