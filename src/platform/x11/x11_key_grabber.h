#pragma once

#include <xcb/xcb.h>

#include <qnamespace.h>
#include <memory>
#include <optional>
#include <vector>

#include "core/keys/key_repeat_filter.h"
#include "core/keys/x11_keyboard_map.h"

namespace kronvik {

// System-wide hot keys on X11: a passive grab of each combination on the root window, in every
// Caps Lock and Num Lock state, and the key presses those grabs deliver. Grabs on the root window
// leave the input focus where it is. Destruction ungrabs everything.
class X11KeyGrabber {
 public:
  // Hot keys on the running Qt application's X connection; none when it does not run on X11.
  static std::unique_ptr<X11KeyGrabber> ForApplication();
  // The server's current key and modifier mappings.
  static X11KeyboardMap ReadKeyMap(xcb_connection_t* connection);

  X11KeyGrabber(xcb_connection_t* connection, xcb_window_t root);
  ~X11KeyGrabber();
  X11KeyGrabber(const X11KeyGrabber&) = delete;
  X11KeyGrabber& operator=(const X11KeyGrabber&) = delete;

  // Grabs `key` with `modifiers` for entry `index`. False, holding nothing of it, when another
  // client holds the combination in any lock state or no key of the keyboard produces `key`.
  bool Grab(int index, Qt::Key key, Qt::KeyboardModifiers modifiers);
  // The entry a key event on the root window is for, once per press of the key; nothing for
  // releases, repeats of a held key and other events.
  std::optional<int> Pressed(const xcb_generic_event_t& event);

 private:
  struct Grabbed {
    int index = 0;
    uint8_t keycode = 0;
    uint16_t modifiers = 0;  // without lock bits
  };

  void Ungrab(uint8_t keycode, uint16_t modifiers);

  xcb_connection_t* m_connection = nullptr;
  xcb_window_t m_root = 0;
  X11KeyboardMap m_key_map;
  KeyRepeatFilter m_repeats;
  std::vector<Grabbed> m_grabbed;
};

}  // namespace kronvik
