/*
 * Drives a portal session as a chain of asynchronous steps: SetActive asks for a session, the
 * answer stores its handle and leads to Bind, and the answer to that raises Bound. One request is
 * awaited at a time, and its path in m_request ties an answer to the present attempt, so late
 * answers to earlier ones are dropped. Failures end in CloseSession, which leaves m_active alone,
 * so a new attempt takes switching off and on again.
 */
#include "platform/dbus/portal_global_shortcuts.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QKeySequence>
#include <QStringList>
#include <QVariantMap>

#include "platform/dbus/desktop_portal.h"

namespace kronvik {
namespace {

constexpr char kInterface[] = "org.freedesktop.portal.GlobalShortcuts";
constexpr char kSessionInterface[] = "org.freedesktop.portal.Session";

// One element of BindShortcuts' a(sa{sv}): the shortcut's id and its properties.
struct PortalShortcut {
  QString id;
  QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
  argument.beginStructure();
  argument << shortcut.id << shortcut.properties;
  argument.endStructure();
  return argument;
}

// Registering the type with Qt D-Bus takes a reader as well as a writer; the fields must be read
// in the order they were written.
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
  argument.beginStructure();
  argument >> shortcut.id >> shortcut.properties;
  argument.endStructure();
  return argument;
}

}  // namespace
}  // namespace kronvik

// The macro has to stand outside any namespace, so both are closed before it and opened again
// after it.
Q_DECLARE_METATYPE(kronvik::PortalShortcut)

namespace kronvik {
namespace {

// The portal names a request after the caller's unique bus name and the token it chose.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
  // The unique name ":1.42" loses its colon and becomes "1_42", so the token "kronvik1" gives
  // "/org/freedesktop/portal/desktop/request/1_42/kronvik1".
  QString sender = bus.baseService().mid(1);
  sender.replace('.', '_');
  return QString("%1/request/%2/%3").arg(kPortalPath, sender, token);
}

// A session handle comes as an object path, or as a string from portals of version 1.
QString PathText(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
    return value.value<QDBusObjectPath>().path();
  return value.toString();
}

}  // namespace

PortalGlobalShortcuts::PortalGlobalShortcuts(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {
  // Qt D-Bus looks up how to marshal a custom type at run time, so the element and its list are
  // both registered before Bind puts them into a call.
  qDBusRegisterMetaType<PortalShortcut>();
  qDBusRegisterMetaType<QList<PortalShortcut>>();
}

PortalGlobalShortcuts::~PortalGlobalShortcuts() { SetActive(false); }

void PortalGlobalShortcuts::Add(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& id,
                                const QString& description) {
  m_entries.push_back({id, Trigger(key, modifiers), description});
}

QString PortalGlobalShortcuts::Trigger(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QStringList parts;
  if (modifiers & Qt::ControlModifier) parts << "CTRL";
  if (modifiers & Qt::AltModifier) parts << "ALT";
  if (modifiers & Qt::ShiftModifier) parts << "SHIFT";
  if (modifiers & Qt::MetaModifier) parts << "LOGO";
  // PortableText keeps the key's name the same in every interface language. Alt and Meta with F5
  // give "ALT+LOGO+F5".
  parts << QKeySequence(key).toString(QKeySequence::PortableText);
  return parts.join('+');
}

bool PortalGlobalShortcuts::WaylandSession() {
  return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         qgetenv("XDG_SESSION_TYPE") == "wayland";
}

void PortalGlobalShortcuts::SetActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  if (!active) return CloseSession();
  // Checked first, so a missing bus stays silent.
  if (!m_bus.isConnected()) return CloseSession();
  // Session and request tokens share one counter, so none repeats within this object: the first
  // activation takes "kronvik0" for the session and "kronvik1" for its request.
  const QString session_token = QString("kronvik%1").arg(m_next_token++);
  Request("CreateSession", {QVariantMap{{"session_handle_token", session_token}}}, Step::kCreating);
}

// The last of arguments must be the options map: it is taken off, given the token and put back, so
// an empty list is not allowed.
void PortalGlobalShortcuts::Request(const QString& method, QList<QVariant> arguments, Step step) {
  const QString token = QString("kronvik%1").arg(m_next_token++);
  // Listening before the call, so a fast answer is not missed.
  WatchRequest(RequestPath(m_bus, token));
  m_step = step;
  // The options come last; the token goes into them.
  QVariantMap options = arguments.takeLast().toMap();
  options.insert("handle_token", token);
  arguments << options;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kPortalService, kPortalPath, kInterface, method);
  call.setArguments(arguments);
  // A copy, because m_request may name another request, or none, by the time the call returns.
  const QString asked = m_request;
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, asked](QDBusPendingCallWatcher* pending) {
            pending->deleteLater();
            // Switched off or on again meanwhile: that request is no longer ours.
            if (m_request != asked) return;
            const QDBusPendingReply<QDBusObjectPath> reply = *pending;
            if (reply.isError()) return CloseSession();
            // Older portals choose the request's path themselves.
            if (reply.value().path() != asked) WatchRequest(reply.value().path());
          });
}

// Keeps at most one Response subscription: the one before is dropped first, and an empty path only
// stops the listening.
void PortalGlobalShortcuts::WatchRequest(const QString& path) {
  if (!m_request.isEmpty())
    m_bus.disconnect(kPortalService, m_request, kPortalRequestInterface, "Response", this,
                     SLOT(OnResponse(QDBusMessage)));
  m_request = path;
  if (!path.isEmpty())
    m_bus.connect(kPortalService, path, kPortalRequestInterface, "Response", this,
                  SLOT(OnResponse(QDBusMessage)));
}

void PortalGlobalShortcuts::OnResponse(const QDBusMessage& message) {
  if (message.path() != m_request || message.arguments().size() < 2) return;
  // A request answers once. Forgetting its path here also makes the call's own reply, if it comes
  // after the Response, fail the comparison with asked and change nothing.
  WatchRequest({});
  const uint response = message.arguments().at(0).toUInt();
  const QVariantMap results = qdbus_cast<QVariantMap>(message.arguments().at(1));
  // 1: the user cancelled, 2: the portal failed.
  if (response != 0) return CloseSession();
  if (m_step == Step::kCreating) {
    m_session = PathText(results.value("session_handle"));
    if (m_session.isEmpty()) return CloseSession();
    // Connected before the shortcuts are bound, so that a press right after the binding is not
    // missed.
    m_bus.connect(kPortalService, kPortalPath, kInterface, "Activated", this,
                  SLOT(OnActivated(QDBusMessage)));
    return Bind();
  }
  if (m_step != Step::kBinding) return;
  m_step = Step::kBound;
  emit Bound();
}

void PortalGlobalShortcuts::Bind() {
  QList<PortalShortcut> shortcuts;
  for (const Entry& entry : m_entries)
    shortcuts.append({entry.id, QVariantMap{{"description", entry.description},
                                            {"preferred_trigger", entry.trigger}}});
  // The empty map at the end is the options element that Request fills with its token.
  Request("BindShortcuts",
          {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts),
           QString(), QVariantMap()},
          Step::kBinding);
}

// The subscription covers the portal's whole object, so the session handle is compared to drop
// other sessions' presses. Entries that share an id each raise Pressed with their own index.
void PortalGlobalShortcuts::OnActivated(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  if (arguments.size() < 2 || PathText(arguments.at(0)) != m_session) return;
  const QString id = arguments.at(1).toString();
  for (size_t index = 0; index < m_entries.size(); ++index)
    if (m_entries[index].id == id) emit Pressed(int(index));
}

// Works from any step: without a session handle it only stops waiting for an answer. The handle is
// cleared last, since the Close call is addressed to it.
void PortalGlobalShortcuts::CloseSession() {
  WatchRequest({});
  m_step = Step::kNone;
  if (m_session.isEmpty()) return;
  m_bus.disconnect(kPortalService, kPortalPath, kInterface, "Activated", this,
                   SLOT(OnActivated(QDBusMessage)));
  // No answer awaited: a closing session needs none, and the window must not wait.
  m_bus.send(QDBusMessage::createMethodCall(kPortalService, m_session, kSessionInterface, "Close"));
  m_session.clear();
}

}  // namespace kronvik
