#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace kronvik {

// Tells the main window's activation changes apart from the application's. On X11 the
// focus moves in steps (out of one window, then into the next), so the change is judged
// from the state the event loop settles in. A change of the active program raises an
// application event; a change of the program's active window, between its own windows or
// with a switch from another program straight into another of them, a window event, after the
// application's.
class ActivationMonitor : public QObject {
  Q_OBJECT

 public:
  explicit ActivationMonitor(QWidget* main_window);

 signals:
  void WindowActivated();
  void WindowDeactivated();
  void AppActivated();
  void AppDeactivated();
  void AppRestored();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Settle();

  QWidget* m_main_window;
  QTimer m_settle;
  bool m_app_active = false;
  bool m_main_active = false;
};

}  // namespace kronvik
