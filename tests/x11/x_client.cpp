/*
 * Acts as a second X client over XCB, where most calls only queue a request until something
 * flushes it or waits for an answer. The constructor opens the one connection that the methods
 * share and the destructor closes it. Focus and GrabKey block until the server has judged their
 * request, while TakeKeyPresses uses FocusedWindow's round trip to fill the event queue it then
 * drains.
 */
#include "x_client.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kronvik {

XClient::XClient() : m_connection(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(m_connection)) throw std::runtime_error("no X server");
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
  m_root = screen->root;
  m_window = xcb_generate_id(m_connection);
  const uint32_t event_mask = XCB_EVENT_MASK_KEY_PRESS;
  xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 300, 300, 100, 100, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                    &event_mask);
  xcb_map_window(m_connection, m_window);
  // XCB buffers requests, so without this the server might not see the window until a later call.
  xcb_flush(m_connection);
}

XClient::~XClient() { xcb_disconnect(m_connection); }

void XClient::Focus() {
  std::free(xcb_request_check(
      m_connection, xcb_set_input_focus_checked(m_connection, XCB_INPUT_FOCUS_PARENT, m_window,
                                                XCB_CURRENT_TIME)));
}

xcb_window_t XClient::FocusedWindow() const {
  xcb_get_input_focus_reply_t* reply =
      xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
  // No reply gives 0, and free accepts the null.
  const xcb_window_t focus = reply ? reply->focus : 0;
  std::free(reply);
  return focus;
}

int XClient::TakeKeyPresses(const std::vector<uint8_t>& keycodes) {
  // The round trip brings in every event the server sent before it.
  FocusedWindow();
  int presses = 0;
  while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // The mask drops the top bit, which marks events sent by another client. Events that don't
    // match are freed too, so a later call can't count them.
    if ((event->response_type & ~0x80) == XCB_KEY_PRESS &&
        std::find(keycodes.begin(), keycodes.end(), key->detail) != keycodes.end())
      ++presses;
    std::free(event);
  }
  return presses;
}

// The server refuses when another client already holds the same key and modifier combination.
bool XClient::GrabKey(uint8_t keycode, uint16_t modifiers) {
  xcb_generic_error_t* error = xcb_request_check(
      m_connection, xcb_grab_key_checked(m_connection, false, m_root, modifiers, keycode,
                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
  std::free(error);
  return error == nullptr;
}

}  // namespace kronvik
