#include "platform/x11/x11_key_grabber.h"

#include <QChar>
#include <QGuiApplication>
#include <cstdlib>

namespace kronvik {
namespace {

constexpr uint32_t kF1Keysym = 0xffbe;  // F1 ... F35 follow on
constexpr uint16_t kModifierBits = 0xff;

// Our system-wide keys: function keys and Latin-1 characters, whose key symbols are their codes.
uint32_t KeysymOf(Qt::Key key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return kF1Keysym + (key - Qt::Key_F1);
  if (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis)
    return QChar(char16_t(key)).toLower().unicode();
  return 0;
}

uint16_t XModifiersOf(Qt::KeyboardModifiers modifiers) {
  uint16_t mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= XCB_MOD_MASK_SHIFT;
  if (modifiers & Qt::ControlModifier) mask |= XCB_MOD_MASK_CONTROL;
  if (modifiers & Qt::AltModifier) mask |= XCB_MOD_MASK_1;
  if (modifiers & Qt::MetaModifier) mask |= XCB_MOD_MASK_4;  // the Windows key
  return mask;
}

// The root window of the screen that $DISPLAY names (screen 0 unless it says otherwise): the one
// Qt connected to.
xcb_window_t DefaultRoot(xcb_connection_t* connection) {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen)) std::free(host);
  xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int skip = screen; skip > 0 && roots.rem > 1; --skip) xcb_screen_next(&roots);
  return roots.data->root;
}

}  // namespace

std::unique_ptr<X11KeyGrabber> X11KeyGrabber::ForApplication() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return nullptr;
  return std::make_unique<X11KeyGrabber>(x11->connection(), DefaultRoot(x11->connection()));
}

X11KeyboardMap X11KeyGrabber::ReadKeyMap(xcb_connection_t* connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const auto keyboard_cookie = xcb_get_keyboard_mapping(
      connection, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1);
  const auto modifier_cookie = xcb_get_modifier_mapping(connection);

  std::vector<uint32_t> keysyms;
  int keysyms_per_keycode = 0;
  if (auto* reply = xcb_get_keyboard_mapping_reply(connection, keyboard_cookie, nullptr)) {
    const xcb_keysym_t* first = xcb_get_keyboard_mapping_keysyms(reply);
    keysyms.assign(first, first + xcb_get_keyboard_mapping_keysyms_length(reply));
    keysyms_per_keycode = reply->keysyms_per_keycode;
    std::free(reply);
  }
  std::vector<uint8_t> modifier_keycodes;
  int keycodes_per_modifier = 0;
  if (auto* reply = xcb_get_modifier_mapping_reply(connection, modifier_cookie, nullptr)) {
    const xcb_keycode_t* first = xcb_get_modifier_mapping_keycodes(reply);
    modifier_keycodes.assign(first, first + xcb_get_modifier_mapping_keycodes_length(reply));
    keycodes_per_modifier = reply->keycodes_per_modifier;
    std::free(reply);
  }
  return X11KeyboardMap(setup->min_keycode, keysyms_per_keycode, std::move(keysyms),
                        keycodes_per_modifier, std::move(modifier_keycodes));
}

X11KeyGrabber::X11KeyGrabber(xcb_connection_t* connection, xcb_window_t root)
    : m_connection(connection), m_root(root), m_key_map(ReadKeyMap(connection)) {}

X11KeyGrabber::~X11KeyGrabber() {
  for (const Grabbed& grabbed : m_grabbed) Ungrab(grabbed.keycode, grabbed.modifiers);
  xcb_flush(m_connection);
}

bool X11KeyGrabber::Grab(int index, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const std::vector<uint8_t> keycodes = m_key_map.KeycodesOf(KeysymOf(key));
  if (keycodes.empty()) return false;
  const uint16_t mask = XModifiersOf(modifiers);
  // owner_events false: the press reaches us on the root window even while one of our own windows
  // has the focus, so it never doubles as an ordinary key of that window.
  std::vector<xcb_void_cookie_t> cookies;
  for (uint8_t keycode : keycodes) {
    for (uint16_t variant : m_key_map.LockVariants(mask))
      cookies.push_back(xcb_grab_key_checked(m_connection, false, m_root, variant, keycode,
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
  }
  // Another client's grab of the same combination fails ours with BadAccess. Checked requests
  // keep the error away from Qt's error log.
  bool granted = true;
  for (const xcb_void_cookie_t cookie : cookies) {
    if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
      granted = false;
      std::free(error);
    }
  }
  const uint16_t held = mask & ~m_key_map.LockMask();
  for (uint8_t keycode : keycodes) {
    // A combination that works only in some lock states would confuse: release it whole.
    if (granted)
      m_grabbed.push_back({index, keycode, held});
    else
      Ungrab(keycode, held);
  }
  xcb_flush(m_connection);
  return granted;
}

std::optional<int> X11KeyGrabber::Pressed(const xcb_generic_event_t& event) {
  const uint8_t type = event.response_type & ~0x80;
  if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return std::nullopt;
  const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
  if (key.event != m_root) return std::nullopt;
  if (type == XCB_KEY_RELEASE) {
    m_repeats.Release(key.detail, key.time);
    return std::nullopt;
  }
  if (!m_repeats.Press(key.detail, key.time)) return std::nullopt;
  const uint16_t modifiers = key.state & kModifierBits & ~m_key_map.LockMask();
  for (const Grabbed& grabbed : m_grabbed) {
    if (grabbed.keycode == key.detail && grabbed.modifiers == modifiers) return grabbed.index;
  }
  return std::nullopt;
}

void X11KeyGrabber::Ungrab(uint8_t keycode, uint16_t modifiers) {
  // Ungrabbing touches only this client's grabs, never the other client's that failed ours.
  for (uint16_t variant : m_key_map.LockVariants(modifiers))
    xcb_ungrab_key(m_connection, keycode, m_root, variant);
}

}  // namespace kronvik
