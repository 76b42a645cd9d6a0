#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <optional>

namespace kronvik {

// Asks the desktop's screen saver service (org.freedesktop.ScreenSaver on the session bus) not
// to blank the screen while wanted; where the session has none, as on some Wayland desktops,
// the desktop portal's Inhibit (org.freedesktop.portal.Inhibit, for idleness). The calls are
// asynchronous, so a slow or missing service never holds up the window; without a bus or that
// service nothing happens and nothing is reported. The hold is given back when no longer wanted and
// when this object is destroyed.
class ScreenSaverInhibitor : public QObject {
  Q_OBJECT

 public:
  explicit ScreenSaverInhibitor(QDBusConnection bus, QObject* parent = nullptr);
  ~ScreenSaverInhibitor() override;

  // Idempotent: only a change of the wish talks to the service.
  void SetWanted(bool wanted);
  // True while the service holds the screen on for us.
  bool Holding() const { return m_release.has_value(); }

 private:
  void Inhibit();
  void InhibitThroughPortal();
  // release: the call that gives the hold back.
  void Inhibited(const QDBusMessage& release);
  // Gives the hold back; waits up to timeout_ms for the answer when it is not negative.
  void UnInhibit(int timeout_ms);

  QDBusConnection m_bus;
  bool m_wanted = false;
  bool m_asking = false;
  // Once the screen saver service failed, the portal is asked instead.
  bool m_through_portal = false;
  int m_next_token = 0;
  std::optional<QDBusMessage> m_release;
};

}  // namespace kronvik
