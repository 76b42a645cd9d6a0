#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <memory>
#include <vector>

namespace kronvik {

class X11KeyGrabber;

// System-wide hot keys: a list of (key, modifiers) entries, registered with the desktop while
// the component is active, so they work whichever program has the focus; pressing one raises
// Pressed with the entry's index. It neither activates our windows nor moves the focus. A
// combination another program holds is left out silently. Without X11 it does nothing. It must
// be destroyed before the application object: it unregisters its keys through the application.
class GlobalHotKeys : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit GlobalHotKeys(QObject* parent = nullptr);
  ~GlobalHotKeys() override;

  // Appends an entry; its index is its position. While active it is registered at once.
  void Add(Qt::Key key, Qt::KeyboardModifiers modifiers);
  bool Active() const { return m_active; }
  // Registers every entry when switched on, unregisters them when switched off.
  void SetActive(bool active);

  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

 signals:
  // Raised from the event loop, once per press of a registered combination, with the press's
  // time stamp from the X server; never for its release or while it is held.
  void Pressed(int index, quint64 timestamp);

 private:
  struct Entry {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
  };

  std::vector<Entry> m_entries;
  bool m_active = false;
  std::unique_ptr<X11KeyGrabber> m_x11;
};

}  // namespace kronvik
