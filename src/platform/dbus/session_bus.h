#pragma once

#include <QDBusConnection>

#include <optional>

namespace kronvik {

// The user's session bus where one runs: named by DBUS_SESSION_BUS_ADDRESS, or listening at
// $XDG_RUNTIME_DIR/bus. None is ever started for the program (no dbus-launch).
bool SessionBusRuns();
std::optional<QDBusConnection> RunningSessionBus();

}  // namespace kronvik
