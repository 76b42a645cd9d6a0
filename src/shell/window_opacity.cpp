/*
 * Turns an alpha of 0 to 255 into a widget's window opacity, and on removal makes it opaque and
 * then takes the opacity property off the X11 window.
 */
#include "shell/window_opacity.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstring>

#include <xcb/xcb.h>

namespace kronvik {
namespace {

void DeleteOpacityProperty(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // winId() would create a native window, so a widget that has none yet is left alone.
  if (QGuiApplication::platformName() != "xcb" || !x11 || !x11->connection() ||
      !window->testAttribute(Qt::WA_WState_Created))
    return;
  xcb_connection_t* connection = x11->connection();
  constexpr char kName[] = "_NET_WM_WINDOW_OPACITY";
  // The 1 asks for an existing atom only: if there is none, no window can have the property.
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, std::strlen(kName), kName), nullptr);
  if (!atom) return;
  if (atom->atom != XCB_ATOM_NONE)
    xcb_delete_property(connection, static_cast<xcb_window_t>(window->winId()), atom->atom);
  free(atom);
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
