#pragma once

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

#include "core/window/key_bindings.h"

namespace kronvik {

// The system-wide hot keys while one of the program's popups (a menu) is open. The popup holds
// the keyboard grab, so the X server gives the keys to it and the hot keys' own grab sees none.
// A hot key pressed there runs its command, once however long it is held, and the popup stays.
class PopupHotKeys : public QObject {
  Q_OBJECT

 public:
  // The command with its key's time stamp.
  using Runner = std::function<void(Command, quint64)>;
  using Keys = std::vector<std::pair<ShortcutCode, Command>>;
  PopupHotKeys(Keys keys, Runner run, QObject* parent);
  ~PopupHotKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Keys m_keys;
  Runner m_run;
};

}  // namespace kronvik
