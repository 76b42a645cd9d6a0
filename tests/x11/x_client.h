#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace kronvik {

// Another program on the test's X server: its own connection with a small mapped window that can
// take the input focus, and key grabs on the root window.
class XClient {
 public:
  XClient();
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  xcb_connection_t* Connection() const { return m_connection; }
  xcb_window_t Root() const { return m_root; }
  xcb_window_t Window() const { return m_window; }
  // Gives the window the input focus and waits until the server has done it.
  void Focus();
  // The window that has the input focus, as the server says.
  xcb_window_t FocusedWindow() const;
  // How many presses of `keycodes` the window got since the last call.
  int TakeKeyPresses(const std::vector<uint8_t>& keycodes);
  // One passive grab of exactly `keycode` with `modifiers`; false when the server refuses it.
  bool GrabKey(uint8_t keycode, uint16_t modifiers);

 private:
  xcb_connection_t* m_connection = nullptr;
  xcb_window_t m_root = 0;
  xcb_window_t m_window = 0;
};

}  // namespace kronvik
