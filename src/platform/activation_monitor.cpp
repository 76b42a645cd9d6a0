#include "platform/activation_monitor.h"

#include <QApplication>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace kronvik {
namespace {

// Long enough for the focus to arrive in the next window after leaving the last one.
constexpr int kSettleMilliseconds = 100;

}  // namespace

ActivationMonitor::ActivationMonitor(QWidget* main_window)
    : QObject(main_window), m_main_window(main_window) {
  m_settle.setSingleShot(true);
  m_settle.setInterval(kSettleMilliseconds);
  connect(&m_settle, &QTimer::timeout, this, &ActivationMonitor::Settle);
  connect(qApp, &QGuiApplication::applicationStateChanged, &m_settle, qOverload<>(&QTimer::start));
  main_window->installEventFilter(this);
}

bool ActivationMonitor::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      m_settle.start();
      break;
    case QEvent::WindowStateChange:
      if ((static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) &&
          !m_main_window->isMinimized())
        emit AppRestored();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void ActivationMonitor::Settle() {
  const bool app_active = QGuiApplication::applicationState() == Qt::ApplicationActive;
  if (app_active != m_app_active) {
    m_app_active = app_active;
    if (app_active) {
      emit AppActivated();
    } else {
      emit AppDeactivated();
    }
  }
  // While another program is active the main window keeps its place as the program's active
  // window or not; a switch back into another of the program's windows changes that too.
  if (!app_active) return;
  const bool main_active = m_main_window->isActiveWindow();
  if (main_active == m_main_active) return;
  m_main_active = main_active;
  if (main_active) {
    emit WindowActivated();
  } else {
    emit WindowDeactivated();
  }
}

}  // namespace kronvik
