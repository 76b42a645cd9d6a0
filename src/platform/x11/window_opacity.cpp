#include "platform/x11/window_opacity.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstring>

#include <xcb/xcb.h>

namespace kronvik {
namespace {

// The atom stays the same for the connection's life, which is the application's: one round
// trip the first time is enough.
xcb_atom_t OpacityAtom(xcb_connection_t* connection) {
  static const xcb_atom_t kAtom = [connection] {
    constexpr char kName[] = "_NET_WM_WINDOW_OPACITY";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(kName), kName), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return found;
  }();
  return kAtom;
}

void DeleteOpacityProperty(QWidget* window) {
  // Not on X11 (the offscreen platform too) there is no connection.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created)) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t atom = OpacityAtom(connection);
  if (atom == XCB_ATOM_NONE) return;
  xcb_delete_property(connection, static_cast<xcb_window_t>(window->winId()), atom);
  xcb_flush(connection);
}

}  // namespace

void SetWindowAlpha(QWidget* window, int alpha) { window->setWindowOpacity(alpha / 255.0); }

void RemoveWindowAlpha(QWidget* window) {
  // Qt keeps its own record of the opacity, which must read opaque again.
  window->setWindowOpacity(1.0);
  DeleteOpacityProperty(window);
}

}  // namespace kronvik
