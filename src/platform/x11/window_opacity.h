#pragma once

class QWidget;

namespace kronvik {

// The desktop's window translucency: alpha 0 (invisible) to 255 (opaque).
void SetWindowAlpha(QWidget* window, int alpha);
// Makes the window plainly opaque: on X11 the opacity property is removed, so a
// compositor treats it like any window without translucency.
void RemoveWindowAlpha(QWidget* window);

}  // namespace kronvik
