#include "app/serial_trigger.h"

#include <QActionGroup>
#include <QMenu>

#include <exception>
#include <memory>
#include <optional>

#include "core/serial/port_probe.h"
#include "core/serial/posix_serial_device.h"

namespace kronvik {
namespace {

constexpr int kDataBits = 5;
constexpr int kBufferSize = 64;

std::string ComName(int port) { return "COM" + std::to_string(port); }

}  // namespace

HardwareTrigger::HardwareTrigger(RunControl& run, const std::string& port_map_path,
                                 std::function<void(const QString&)> show_error, QObject* parent)
    : QObject(parent),
      m_ports(PortMap::Load(port_map_path)),
      m_port(std::make_unique<PosixSerialDevice>(m_ports), m_hand_over.Core()),
      m_trigger_port(m_port),
      m_target(run),
      m_algorithms(m_target),
      m_menu(m_trigger_port, m_algorithms),
      m_show_error(std::move(show_error)),
      m_hardware1(new QMenu("Hardware")) {
  // The window watches the DSR line only, on a five-bit line as it was laid out.
  m_port.SetEvents(TEvents{TEvent::evDSR});
  m_port.SetDataBits(kDataBits);
  m_port.SetWriteBufSize(kBufferSize);
  m_port.SetReadBufSize(kBufferSize);
  m_port.OnDSR = [this](TComPort&) { ComPortDSR(); };
  // Edges are stamped on the port's thread with the run control's own clock.
  m_port.SetEventClock(CounterReader(run.Clock()));
  m_hardware1->setObjectName("Hardware1");
  RenderMenu();
}

HardwareTrigger::~HardwareTrigger() {
  m_port.Close();
  delete m_hardware1;
}

void HardwareTrigger::BuildHardwareMenu() {
  const PortProbe probe([this](int port) { return m_ports.DevicePath(ComName(port)); });
  m_menu.BuildHardwareMenu([&probe](int port) { return probe.Present(port); });
  RenderMenu();
}

void HardwareTrigger::RestoreSettings(int port, int alg) {
  m_menu.RestoreSettings(port, alg);
  RenderMenu();
}

void HardwareTrigger::OpenStoredPort() {
  m_menu.OpenStoredPort();
  RenderMenu();
}

void HardwareTrigger::ComPortDSR() {
  m_target.SetEdgeCount(m_port.EventStamp());
  m_algorithms.ComPortDSR(m_port.ModemStatus());
  m_target.SetEdgeCount(std::nullopt);
  emit triggered();
}

void HardwareTrigger::Choose(int group, int tag) {
  try {
    if (group == HardwareMenu::kAlgorithmGroup)
      m_menu.mALG_Click(tag);
    else
      m_menu.mCOM1Click(tag);
  } catch (const std::exception& error) {
    m_show_error(QString::fromStdString(error.what()));
  }
  RenderMenu();
}

void HardwareTrigger::RenderMenu() {
  m_hardware1->clear();
  QActionGroup* ports = new QActionGroup(m_hardware1);
  QActionGroup* algorithms = new QActionGroup(m_hardware1);
  for (const HardwareMenuItem& item : m_menu.Items()) {
    if (item.radio_group == HardwareMenu::kSeparatorGroup) {
      m_hardware1->addSeparator();
      continue;
    }
    QAction* action = m_hardware1->addAction(QString::fromStdString(item.caption));
    action->setCheckable(true);
    action->setChecked(item.checked);
    action->setEnabled(item.enabled);
    (item.radio_group == HardwareMenu::kAlgorithmGroup ? algorithms : ports)->addAction(action);
    const int group = item.radio_group;
    const int tag = item.tag;
    // Queued: the menu is rebuilt by the choice, so its actions must not be in use then.
    connect(
        action, &QAction::triggered, this, [this, group, tag] { Choose(group, tag); },
        Qt::QueuedConnection);
  }
}

}  // namespace kronvik
