#include "watch_parts.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {
namespace {

const QColor kTickInk{28, 34, 46};

QPainterPath Ring(QPointF centre, qreal outer, qreal inner) {
  QPainterPath path;
  path.addEllipse(centre, outer, outer);
  path.addEllipse(centre, inner, inner);  // odd-even fill leaves the hole
  return path;
}

void PaintTick(QPainter& painter, QPointF centre, qreal angle, qreal outer, qreal length,
               qreal width) {
  painter.save();
  painter.translate(centre);
  painter.rotate(angle);
  painter.drawRect(QRectF(-width / 2, -outer, width, length));
  painter.restore();
}

}  // namespace

void PaintChromeRing(QPainter& painter, QPointF centre, qreal outer, qreal inner) {
  painter.save();
  painter.setPen(Qt::NoPen);
  const qreal width = outer - inner;
  const qreal step = inner + width * 0.38;  // where the inner chamfer meets the polished top
  const QPointF light(-outer, -outer);      // towards the top left

  // Polished top: reflections round the ring, bright towards the top left and bottom right.
  QConicalGradient sweep(centre, 135);
  sweep.setColorAt(0.00, QColor(252, 252, 254));
  sweep.setColorAt(0.10, QColor(190, 195, 204));
  sweep.setColorAt(0.25, QColor(96, 102, 114));
  sweep.setColorAt(0.40, QColor(200, 205, 213));
  sweep.setColorAt(0.50, QColor(240, 242, 246));
  sweep.setColorAt(0.60, QColor(160, 166, 177));
  sweep.setColorAt(0.75, QColor(84, 90, 102));
  sweep.setColorAt(0.90, QColor(192, 197, 206));
  sweep.setColorAt(1.00, QColor(252, 252, 254));
  painter.setBrush(sweep);
  painter.drawPath(Ring(centre, outer, inner));

  if (width < 3) {  // too narrow for more than the reflections
    painter.restore();
    return;
  }

  // Its rounded profile: a highlight band and darker edges.
  QRadialGradient profile(centre, outer);
  auto at = [&](qreal radius) { return radius / outer; };
  profile.setColorAt(at(step), QColor(0, 0, 0, 40));
  profile.setColorAt(at(step + width * 0.18), QColor(255, 255, 255, 90));
  profile.setColorAt(at(step + width * 0.40), QColor(255, 255, 255, 0));
  profile.setColorAt(at(outer - width * 0.12), QColor(0, 0, 0, 40));
  profile.setColorAt(1.0, QColor(0, 0, 0, 170));
  painter.setBrush(profile);
  painter.drawPath(Ring(centre, outer, step));

  // The chamfer down to the face looks away from the light: dark at the top left,
  // bright at the bottom right.
  QLinearGradient chamfer(centre + light * 0.7, centre - light * 0.7);
  chamfer.setColorAt(0.0, QColor(30, 36, 48, 235));
  chamfer.setColorAt(0.5, QColor(90, 98, 112, 120));
  chamfer.setColorAt(1.0, QColor(255, 255, 255, 210));
  painter.setBrush(chamfer);
  painter.drawPath(Ring(centre, step, inner));

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(30, 34, 44, 170), qMax<qreal>(0.6, width / 16)));
  painter.drawEllipse(centre, inner, inner);
  painter.drawEllipse(centre, step, step);
  painter.restore();
}

void PaintFace(QPainter& painter, QPointF centre, qreal radius) {
  painter.save();
  painter.setPen(Qt::NoPen);
  QRadialGradient shade(centre, radius);
  shade.setColorAt(0.0, kFaceColor);
  shade.setColorAt(0.55, kFaceColor);
  shade.setColorAt(0.93, kFaceColor.darker(112));
  shade.setColorAt(1.0, kFaceColor.darker(150));
  painter.setBrush(shade);
  painter.drawEllipse(centre, radius, radius);

  // Light from the top left; it fades out at the centre, which keeps the plain colour.
  const QPointF corner(radius, radius);
  QLinearGradient light(centre - corner, centre + corner);
  light.setColorAt(0.0, QColor(255, 255, 255, 40));
  light.setColorAt(0.5, QColor(255, 255, 255, 0));
  light.setColorAt(0.5, QColor(0, 0, 0, 0));
  light.setColorAt(1.0, QColor(0, 0, 0, 36));
  painter.setBrush(light);
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

void PaintTicks(QPainter& painter, QPointF centre, const TickScale& scale) {
  painter.save();
  painter.setPen(Qt::NoPen);
  const qreal step = 360.0 / scale.count;
  const QPointF edge(0.6 * scale.minor_width, 0.6 * scale.minor_width);
  for (const bool light : {true, false}) {
    painter.setBrush(light ? QColor(255, 255, 255, 70) : kTickInk);
    for (int i = 0; i < scale.count; ++i) {
      const bool major = i % scale.major_every == 0;
      PaintTick(painter, light ? centre + edge : centre, i * step, scale.outer,
                major ? scale.major_length : scale.minor_length,
                major ? scale.major_width : scale.minor_width);
    }
  }
  painter.restore();
}

}  // namespace art
