// Draws the About box picture, our stopwatch racing towards a chequered finish flag, as
// about.png and at twice the size as about@2x.png into the folder given as the only argument.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "art_canvas.h"
#include "stopwatch.h"
#include "watch_parts.h"

namespace {

constexpr int kWidth = 173;
constexpr int kHeight = 105;

const QColor kPole{70, 74, 84};

// The flag cloth, a grid of squares, waves along its length.
constexpr QRectF kFlag{137, 7, 35, 30};
constexpr int kColumns = 6;
constexpr int kRows = 4;

QPointF Wave(qreal across, qreal down) {
  const qreal x = kFlag.left() + across * kFlag.width();
  const qreal lift = 4.0 * std::sin(across * 5.5) * across;
  return {x, kFlag.top() + down * kFlag.height() + lift};
}

void PaintFlag(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPole);
  painter.drawRoundedRect(QRectF(134, 6, 3, 96), 1.5, 1.5);
  painter.setBrush(QColor(222, 178, 60));
  painter.drawEllipse(QPointF(135.5, 5), 3, 3);

  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const qreal left = qreal(column) / kColumns;
      const qreal right = qreal(column + 1) / kColumns;
      const qreal top = qreal(row) / kRows;
      const qreal bottom = qreal(row + 1) / kRows;
      // Crests of the wave catch the light.
      const qreal light = 0.5 + 0.5 * std::cos((left + right) * 2.5);
      const bool dark = (row + column) % 2 == 0;
      const int level = dark ? int(30 + 40 * light) : int(200 + 55 * light);
      painter.setBrush(QColor(level, level, level + (dark ? 6 : 0)));
      painter.drawPolygon(
          QPolygonF({Wave(left, top), Wave(right, top), Wave(right, bottom), Wave(left, bottom)}));
    }
  }
  QPainterPath edge(Wave(0, 0));
  for (int step = 1; step <= 20; ++step) edge.lineTo(Wave(step / 20.0, 0));
  for (int step = 20; step >= 0; --step) edge.lineTo(Wave(step / 20.0, 1));
  edge.closeSubpath();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(40, 44, 52, 160), 0.8));
  painter.drawPath(edge);
}

// The track along the bottom, fading in from the left, and the chequered finish line
// across it at the foot of the flag.
void PaintFinishLine(QPainter& painter) {
  const QRectF track(0, 97, kWidth, 6);
  QLinearGradient fade(track.topLeft(), track.topRight());
  fade.setColorAt(0.0, QColor(96, 104, 120, 0));
  fade.setColorAt(0.6, QColor(96, 104, 120, 150));
  fade.setColorAt(1.0, QColor(96, 104, 120, 200));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fade);
  painter.drawRect(track);

  constexpr qreal kCell = 3;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 6; ++column) {
      painter.setBrush((row + column) % 2 ? QColor(240, 240, 244) : QColor(30, 32, 38));
      painter.drawRect(QRectF(126 + column * kCell, track.top() + row * kCell, kCell, kCell));
    }
  }
}

// Motion lines trailing behind the watch.
void PaintStreaks(QPainter& painter) {
  const struct {
    qreal y, left, right;
  } streaks[] = {{44, 10, 34}, {58, 2, 30}, {72, 8, 32}, {86, 16, 38}};
  for (const auto& streak : streaks) {
    QLinearGradient fade(streak.left, 0, streak.right, 0);
    QColor faint = art::kFaceColor;
    faint.setAlpha(0);
    fade.setColorAt(0.0, faint);
    fade.setColorAt(1.0, art::kFaceColor);
    painter.setPen(QPen(QBrush(fade), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(streak.left, streak.y), QPointF(streak.right, streak.y));
  }
}

void PaintPicture(QPainter& painter) {
  PaintStreaks(painter);
  PaintFinishLine(painter);
  PaintFlag(painter);
  // The watch leans forward as it runs.
  painter.translate(78, 97);
  painter.rotate(8);
  art::PaintStopwatch(painter, QRectF(-48, -92, 92, 92));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const bool saved =
      art::Draw(QString::fromLocal8Bit(argv[1]), "about.png", kWidth, kHeight, PaintPicture);
  return saved ? 0 : 1;
}
