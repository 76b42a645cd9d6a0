// Draws the program icon, a small stopwatch, as icon_<size>.png into the folder given as the
// first argument, once for each size in pixels given after it.
#include <QPainter>

#include "art_canvas.h"
#include "stopwatch.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  for (int arg = 2; arg < argc; ++arg) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[arg]).toInt(&number);
    if (!number || size <= 0) return 2;
    // Each size is an icon of its own, so none needs a drawing at twice its size.
    const QImage icon = art::Painted(size, size, [size](QPainter& painter) {
      art::PaintStopwatch(painter, QRectF(0, 0, size, size));
    });
    ok &= art::Save(icon, folder, QString("icon_%1.png").arg(size));
  }
  return ok ? 0 : 1;
}
