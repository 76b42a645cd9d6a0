#include "platform/dbus/screen_saver_inhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kronvik {
namespace {

constexpr char kService[] = "org.freedesktop.ScreenSaver";
constexpr char kPath[] = "/org/freedesktop/ScreenSaver";
constexpr char kInterface[] = "org.freedesktop.ScreenSaver";
constexpr char kApplication[] = "Kronvik";
constexpr char kReason[] = "A run is being timed";
constexpr int kCallTimeoutMs = 5000;
// At exit the program waits this long at most for the hold to be given back.
constexpr int kExitTimeoutMs = 500;

QDBusMessage Call(const char* method, const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  message.setArguments(arguments);
  return message;
}

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
  if (m_cookie) UnInhibit(kExitTimeoutMs);
}

void ScreenSaverInhibitor::SetWanted(bool wanted) {
  if (wanted == m_wanted) return;
  m_wanted = wanted;
  // While an Inhibit is under way its answer decides: see Inhibited.
  if (m_asking) return;
  if (m_wanted)
    Inhibit();
  else if (m_cookie)
    UnInhibit(-1);
}

void ScreenSaverInhibitor::Inhibit() {
  // Checked first, so a missing bus stays silent.
  if (!m_bus.isConnected()) return;
  m_asking = true;
  auto* watcher = new QDBusPendingCallWatcher(
      m_bus.asyncCall(Call("Inhibit", {kApplication, kReason}), kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    m_asking = false;
    const QDBusPendingReply<uint> reply = *call;
    // No such service, or it failed: the screen saver goes on as usual.
    if (reply.isError()) return;
    Inhibited(reply.value());
  });
}

void ScreenSaverInhibitor::Inhibited(uint cookie) {
  m_cookie = cookie;
  // The run may have ended while the service was answering.
  if (!m_wanted) UnInhibit(-1);
}

void ScreenSaverInhibitor::UnInhibit(int timeout_ms) {
  const QDBusMessage message = Call("UnInhibit", {*m_cookie});
  m_cookie.reset();
  if (timeout_ms < 0)
    m_bus.send(message);
  else
    m_bus.call(message, QDBus::Block, timeout_ms);
}

}  // namespace kronvik
