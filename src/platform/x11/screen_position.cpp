/*
 * Asks the X server where a window lies, over Qt's xcb connection. Whenever a step fails, the
 * result falls back to Qt's own position, read first.
 */
#include "platform/x11/screen_position.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace kronvik {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

}  // namespace

QPoint ScreenPosition(const QWidget& window) {
  const QPoint requested = window.pos();
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || xcb_connection_has_error(connection) ||
      !window.testAttribute(Qt::WA_WState_Created))
    return requested;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // The geometry serves only to learn the root window; its x and y are relative to the parent,
  // which may be a window manager's frame.
  const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
  if (!geometry) return requested;
  // The window's own corner (0, 0), expressed in root coordinates, is its place on the screen
  // whatever its parent.
  const std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> origin(
      xcb_translate_coordinates_reply(
          connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
  if (!origin) return requested;
  return {origin->dst_x, origin->dst_y};
}

}  // namespace kronvik
