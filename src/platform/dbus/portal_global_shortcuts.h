#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <vector>

class QDBusMessage;

namespace kronvik {

// System-wide hot keys through the desktop's GlobalShortcuts portal
// (org.freedesktop.portal.GlobalShortcuts on the session bus), for Wayland sessions, where an X
// grab sees no key while a Wayland program has the focus. The same entries as the X hot keys,
// each with a description the desktop shows; the key is only the preferred trigger, the user
// may bind another. Every call is asynchronous, so a slow or missing portal never holds up the
// window; without one nothing happens and nothing is reported.
class PortalGlobalShortcuts : public QObject {
  Q_OBJECT

 public:
  explicit PortalGlobalShortcuts(QDBusConnection bus, QObject* parent = nullptr);
  ~PortalGlobalShortcuts() override;

  // Appends an entry; its index is its position, id names it to the desktop for good. Entries
  // added after SetActive(true) wait for the next session.
  void Add(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& id,
           const QString& description);
  bool Active() const { return m_active; }
  // Opens a session and binds every entry when switched on, closes the session when switched
  // off.
  void SetActive(bool active);

  // The portal's form of a key combination, such as "CTRL+SHIFT+F12".
  static QString Trigger(Qt::Key key, Qt::KeyboardModifiers modifiers);
  // Whether the desktop session is a Wayland one.
  static bool WaylandSession();

 signals:
  // Once per press of a bound shortcut, with its entry's index.
  void Pressed(int index);
  // The portal took the shortcuts. Without a portal, or when it refuses them, nothing comes.
  void Bound();

 private slots:
  void OnResponse(const QDBusMessage& message);
  void OnActivated(const QDBusMessage& message);

 private:
  struct Entry {
    QString id;
    QString trigger;
    QString description;
  };
  enum class Step { kNone, kCreating, kBinding, kBound };

  // Calls method on the portal with a request of our own: its Response comes to OnResponse.
  void Request(const QString& method, QList<QVariant> arguments, Step step);
  void WatchRequest(const QString& path);
  void Bind();
  void CloseSession();

  QDBusConnection m_bus;
  std::vector<Entry> m_entries;
  bool m_active = false;
  Step m_step = Step::kNone;
  QString m_request;
  QString m_session;
  int m_next_token = 0;
};

}  // namespace kronvik
