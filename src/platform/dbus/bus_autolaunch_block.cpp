#include "platform/dbus/bus_autolaunch_block.h"

#include <QtGlobal>

#include "platform/dbus/session_bus.h"

namespace kronvik {
namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";

}  // namespace

BusAutolaunchBlock::BusAutolaunchBlock() {
  if (SessionBusRuns()) return;
  // An address the library knows and refuses at once, without starting anything.
  m_blocking = qputenv(kAddressVariable, "disabled:");
}

void BusAutolaunchBlock::Release() {
  if (m_blocking) qunsetenv(kAddressVariable);
  m_blocking = false;
}

}  // namespace kronvik
