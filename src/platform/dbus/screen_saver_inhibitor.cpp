#include "platform/dbus/screen_saver_inhibitor.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "platform/dbus/desktop_portal.h"

namespace kronvik {
namespace {

constexpr char kService[] = "org.freedesktop.ScreenSaver";
constexpr char kPath[] = "/org/freedesktop/ScreenSaver";
constexpr char kInterface[] = "org.freedesktop.ScreenSaver";
constexpr char kPortalInterface[] = "org.freedesktop.portal.Inhibit";
constexpr uint kInhibitIdle = 8;
constexpr char kApplication[] = "Kronvik";
// The desktop may show why the screen stays on.
constexpr char kReason[] = QT_TRANSLATE_NOOP("ScreenSaverInhibitor", "A run is being timed");
constexpr int kCallTimeoutMs = 5000;
// At exit the program waits this long at most for the hold to be given back.
constexpr int kExitTimeoutMs = 500;

QString Reason() { return QCoreApplication::translate("ScreenSaverInhibitor", kReason); }

QDBusMessage Call(const char* method, const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  message.setArguments(arguments);
  return message;
}

QDBusMessage PortalCall(int token) {
  QDBusMessage message =
      QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface, "Inhibit");
  const QVariantMap options{{"handle_token", QString("kronvik%1").arg(token)},
                            {"reason", Reason()}};
  message.setArguments({QString(), kInhibitIdle, options});
  return message;
}

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
  if (m_release) UnInhibit(kExitTimeoutMs);
}

void ScreenSaverInhibitor::SetWanted(bool wanted) {
  if (wanted == m_wanted) return;
  m_wanted = wanted;
  // While an Inhibit is under way its answer decides: see Inhibited.
  if (m_asking) return;
  if (m_wanted)
    Inhibit();
  else if (m_release)
    UnInhibit(-1);
}

void ScreenSaverInhibitor::Inhibit() {
  // Checked first, so a missing bus stays silent.
  if (!m_bus.isConnected()) return;
  m_asking = true;
  if (m_through_portal) return InhibitThroughPortal();
  auto* watcher = new QDBusPendingCallWatcher(
      m_bus.asyncCall(Call("Inhibit", {kApplication, Reason()}), kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    // No such service (a Wayland desktop may have only the portal), or it failed.
    if (reply.isError()) {
      m_through_portal = true;
      return InhibitThroughPortal();
    }
    Inhibited(Call("UnInhibit", {reply.value()}));
  });
}

void ScreenSaverInhibitor::InhibitThroughPortal() {
  auto* watcher = new QDBusPendingCallWatcher(
      m_bus.asyncCall(PortalCall(m_next_token++), kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    // No portal either: the screen saver goes on as usual.
    if (reply.isError()) {
      m_asking = false;
      return;
    }
    // The hold lasts until its request is closed.
    Inhibited(QDBusMessage::createMethodCall(kPortalService, reply.value().path(),
                                             kPortalRequestInterface, "Close"));
  });
}

void ScreenSaverInhibitor::Inhibited(const QDBusMessage& release) {
  m_asking = false;
  m_release = release;
  // The run may have ended while the service was answering.
  if (!m_wanted) UnInhibit(-1);
}

void ScreenSaverInhibitor::UnInhibit(int timeout_ms) {
  const QDBusMessage message = *m_release;
  m_release.reset();
  if (timeout_ms < 0)
    m_bus.send(message);
  else
    m_bus.call(message, QDBus::Block, timeout_ms);
}

}  // namespace kronvik
