// Draws the program icon, a small stopwatch, as icon_<size>.png at every size the
// desktop asks for, into the folder given as the only argument.
#include <QPainter>

#include "art_canvas.h"
#include "stopwatch.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QImage icon = art::Canvas(size, size);
    QPainter painter(&icon);
    art::PaintStopwatch(painter, QRectF(0, 0, size, size));
    painter.end();
    ok &= art::Save(icon, folder, QString("icon_%1.png").arg(size));
  }
  return ok ? 0 : 1;
}
