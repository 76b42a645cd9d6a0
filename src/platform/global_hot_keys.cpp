/*
 * Keeps the entries apart from the X11 grabber, which exists only while the hot keys are active
 * and X11 is there. Switching on grabs the stored entries and then installs the event filter,
 * which turns a matching press into a queued Pressed signal.
 */
#include "platform/global_hot_keys.h"

#include <QCoreApplication>

#include "platform/x11/x11_key_grabber.h"

namespace kronvik {

GlobalHotKeys::GlobalHotKeys(QObject* parent) : QObject(parent) {}

GlobalHotKeys::~GlobalHotKeys() { SetActive(false); }

void GlobalHotKeys::Add(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  m_entries.push_back({key, modifiers});
  // The index is the entry's position, so the third entry is grabbed as 2.
  if (m_x11) m_x11->Grab(int(m_entries.size()) - 1, key, modifiers);
}

void GlobalHotKeys::SetActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  if (!active) {
    if (m_x11) QCoreApplication::instance()->removeNativeEventFilter(this);
    m_x11.reset();
    return;
  }
  m_x11 = X11KeyGrabber::ForApplication();
  // Without a grabber the component still counts as active, but no filter is installed.
  if (!m_x11) return;
  for (size_t index = 0; index < m_entries.size(); ++index)
    m_x11->Grab(int(index), m_entries[index].key, m_entries[index].modifiers);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

bool GlobalHotKeys::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*) {
  if (!m_x11 || event_type != "xcb_generic_event_t") return false;
  const auto& event = *static_cast<xcb_generic_event_t*>(message);
  const std::optional<int> index = m_x11->Pressed(event);
  if (!index) return false;
  // Read now, because the event's memory is not ours once the filter returns.
  const quint64 timestamp = reinterpret_cast<const xcb_key_press_event_t&>(event).time;
  // Handlers run from the event loop, outside Qt's reading of X events, like any other input.
  QMetaObject::invokeMethod(
      this, [this, index = *index, timestamp] { emit Pressed(index, timestamp); },
      Qt::QueuedConnection);
  return true;
}

}  // namespace kronvik
