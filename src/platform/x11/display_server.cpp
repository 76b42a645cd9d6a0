/*
 * Asks the X server, over Qt's own xcb connection, whether a compositor is running on a window's
 * screen, and asks Qt's screen list whether the server is XWayland. Both answers start from
 * Connection() and are false without a working X connection. The compositor check takes several
 * blocking round trips, each needing the reply before it: window to root, root to screen number,
 * screen number to atom, atom to selection owner.
 */
#include "platform/x11/display_server.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace kronvik {
namespace {

// xcb hands out replies allocated with malloc, so they go back through free, not delete.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// Null without an application, on a Qt platform other than X11, or once the connection has failed.
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  return connection && !xcb_connection_has_error(connection) ? connection : nullptr;
}

// The number of the X screen whose root is `root`; 0 when none is.
int ScreenNumber(xcb_connection_t* connection, xcb_window_t root) {
  int number = 0;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
       xcb_screen_next(&it), ++number) {
    if (it.data->root == root) return number;
  }
  return 0;
}

}  // namespace

bool CompositorShowsAlpha(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  // The created check comes before winId(), which would otherwise create the native window as a
  // side effect.
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return false;
  const ReplyPointer<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
      connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window.winId())),
      nullptr));
  if (!geometry) return false;
  // A window on the second screen matches root number 1, which gives "_NET_WM_CM_S1".
  const std::string name =
      "_NET_WM_CM_S" + std::to_string(ScreenNumber(connection, geometry->root));
  const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.c_str()),
      nullptr));
  // An atom nobody has named yet has no owner either.
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  const ReplyPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

bool RunsOnXWayland() {
  if (!Connection()) return false;
  // XWayland names its outputs XWAYLAND0, XWAYLAND1, ...; older servers have no extension
  // that would tell.
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(), [](const QScreen* screen) {
    return screen->name().startsWith(QLatin1String("XWAYLAND"));
  });
}

}  // namespace kronvik
