// Draws the default background picture, a round chrome-rimmed watch dial, as dial.png and at
// 2, 3, 4 and 6 times the size as dial@2x.png and so on into the folder given as the only
// argument: the window shows it at double size too, on screens of up to three device pixels to
// a pixel, so each size it is shown at has a drawing with enough pixels.
#include <QPainter>

#include "art_canvas.h"
#include "watch_parts.h"

namespace {

// The window stretches the 225-pixel-wide picture onto 224 pixels and cuts it to the
// circle inscribed in its client area minus the top row and left column, so we draw in
// those window coordinates.
constexpr int kPictureWidth = 225;
constexpr int kPictureHeight = 224;
constexpr qreal kWindowSize = 224;
constexpr QPointF kCentre{112.5, 112.5};
constexpr qreal kCutRadius = 111.5;

// The ring runs on past the cut so the window's edge always falls on chrome.
constexpr qreal kRingOuter = kCutRadius + 2;
constexpr qreal kFaceRadius = 100;

const QColor kCorner{36, 40, 48};

// In window coordinates, stretched onto the picture.
void PaintDial(QPainter& painter) {
  painter.scale(kPictureWidth / kWindowSize, kPictureHeight / kWindowSize);
  painter.fillRect(QRectF(0, 0, kWindowSize, kWindowSize), kCorner);
  art::PaintChromeRing(painter, kCentre, kRingOuter, kFaceRadius);
  art::PaintFace(painter, kCentre, kFaceRadius);

  // A thin groove inside the minute track.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(28, 34, 46, 90), 1.0));
  painter.drawEllipse(kCentre, 82.5, 82.5);
  painter.setPen(QPen(QColor(255, 255, 255, 45), 1.0));
  painter.drawEllipse(kCentre, 83.5, 83.5);

  art::TickScale scale;
  scale.outer = 96.5;
  scale.minor_length = 6;
  scale.major_length = 12;
  scale.minor_width = 1.2;
  scale.major_width = 2.6;
  art::PaintTicks(painter, kCentre, scale);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const bool saved = art::DrawAtScales(QString::fromLocal8Bit(argv[1]), "dial.png", kPictureWidth,
                                       kPictureHeight, PaintDial, {1, 2, 3, 4, 6});
  return saved ? 0 : 1;
}
