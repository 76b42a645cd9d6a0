#pragma once

class QWidget;

namespace kronvik {

// Whether a compositing manager draws the windows on the screen of `window`, so that their
// pixels' alpha shows: it holds that screen's _NET_WM_CM_S<n> selection, as a compositing X11
// window manager and the Wayland compositor behind XWayland do. False without an X connection.
bool CompositorShowsAlpha(const QWidget& window);

// Whether the program runs on XWayland, whose compositor places managed windows as it likes
// and ignores where a program puts them.
bool RunsOnXWayland();

}  // namespace kronvik
