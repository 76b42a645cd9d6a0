/*
 * Finds a session bus without starting one: a non-empty address variable is taken at its word,
 * with no connection tried; otherwise the runtime folder must hold a socket named bus.
 */
#include "platform/dbus/session_bus.h"

#include <sys/stat.h>

#include <QByteArray>

namespace kronvik {

bool SessionBusRuns() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) return false;
  struct stat socket {};
  return ::stat((runtime + "/bus").constData(), &socket) == 0 && S_ISSOCK(socket.st_mode);
}

std::optional<QDBusConnection> RunningSessionBus() {
  if (!SessionBusRuns()) return std::nullopt;
  return QDBusConnection::sessionBus();
}

}  // namespace kronvik
