#pragma once

#include <QPoint>

class QWidget;

namespace kronvik {

// Where a top-level window really lies on the screen, as the X server has it. Qt keeps
// the position it was asked for even where X could not place the window there (X positions are
// 16 bits wide). Qt's position before the window exists on the server, and when there is no X
// connection, or no longer one.
QPoint ScreenPosition(const QWidget& window);

}  // namespace kronvik
