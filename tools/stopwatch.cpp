#include "stopwatch.h"

#include <QLinearGradient>
#include <cmath>

#include "watch_parts.h"

namespace art {
namespace {

const QColor kHandRed{214, 38, 30};
const QColor kCaseEdge{44, 48, 58};

// Below this size the picture is laid out on whole pixels with few details.
constexpr qreal kTinySize = 30;

// Sizes and places of the parts for one picture size.
struct Layout {
  bool tiny = false;
  QPointF centre;
  qreal radius = 0;  // of the case
  qreal edge = 0;    // dark outline of the case
  qreal ring = 0;    // chrome width
  qreal knobWidth = 0;
  qreal knobHeight = 0;
  qreal stemWidth = 0;
  qreal handWidth = 0;
};

qreal OddAtLeast(qreal value, qreal least) {
  return std::max(least, 2 * std::floor(value / 2) + 1);
}

Layout LayoutFor(const QRectF& box) {
  const qreal size = box.width();
  Layout layout;
  layout.tiny = size < kTinySize;
  if (layout.tiny) {
    // An odd diameter centres the case on a pixel, so one-pixel hands, the stem and the
    // crown fall on whole pixels.
    const qreal diameter = OddAtLeast(size * 0.86, 5);
    layout.radius = diameter / 2;
    layout.centre = {box.left() + std::floor(size / 2) - 0.5, box.bottom() - layout.radius};
    layout.edge = 1;
    layout.ring = size < 20 ? 1 : 2;
    layout.knobWidth = OddAtLeast(size * 0.3, 5);
    layout.knobHeight = 2;
    layout.stemWidth = 1;
    layout.handWidth = 1;
  } else {
    layout.radius = size * 0.43;
    layout.centre = {box.center().x(), box.bottom() - layout.radius};
    layout.edge = std::max<qreal>(1, size / 64);
    layout.ring = size * 0.07;
    layout.knobWidth = std::round(size * 0.2);
    layout.knobHeight = std::round(size * 0.09);
    layout.stemWidth = std::round(size * 0.08);
    layout.handWidth = std::max<qreal>(1.5, size / 28);
  }
  return layout;
}

// A short chrome cylinder, lit from the left, with a dark outline on whole pixels.
void PaintKnob(QPainter& painter, const QRectF& knob) {
  QLinearGradient metal(knob.topLeft(), knob.topRight());
  metal.setColorAt(0.0, QColor(150, 156, 168));
  metal.setColorAt(0.3, QColor(250, 251, 253));
  metal.setColorAt(1.0, QColor(96, 102, 114));
  painter.setBrush(metal);
  painter.setPen(QPen(kCaseEdge, 1));
  const QRectF inside = knob.adjusted(0.5, 0.5, -0.5, -0.5);
  painter.drawRoundedRect(inside, inside.height() / 5, inside.height() / 5);
}

void PaintHand(QPainter& painter, QPointF centre, qreal angle, qreal length, qreal width,
               qreal tail, const QColor& colour) {
  painter.save();
  painter.translate(centre);
  painter.rotate(angle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRect(QRectF(-width / 2, -length, width, length + tail));
  painter.restore();
}

void PaintKnobs(QPainter& painter, const QRectF& box, const Layout& layout) {
  const QPointF centre = layout.centre;
  if (!layout.tiny) {
    // Side pusher at one o'clock.
    painter.save();
    painter.translate(centre);
    painter.rotate(40);
    PaintKnob(painter, QRectF(-layout.knobWidth * 0.35, -layout.radius - layout.knobHeight * 0.8,
                              layout.knobWidth * 0.7, layout.knobHeight * 1.4));
    painter.restore();
  }
  const qreal caseTop = centre.y() - layout.radius;
  PaintKnob(painter, QRectF(centre.x() - layout.stemWidth / 2, box.top() + layout.knobHeight - 1,
                            layout.stemWidth, caseTop - box.top() - layout.knobHeight + 2));
  PaintKnob(painter, QRectF(centre.x() - layout.knobWidth / 2, box.top(), layout.knobWidth,
                            layout.knobHeight));
}

TickScale TicksFor(qreal size, qreal faceRadius, bool tiny) {
  TickScale scale;
  if (tiny) {
    scale.count = 4;
    scale.majorEvery = 1;
    scale.outer = faceRadius - 0.5;
    scale.majorLength = 1.5;
    scale.majorWidth = 1;
  } else if (size < 80) {
    scale.count = 12;
    scale.majorEvery = 3;
    scale.outer = faceRadius - size * 0.02;
    scale.minorLength = size * 0.08;
    scale.majorLength = size * 0.12;
    scale.minorWidth = size / 32;
    scale.majorWidth = size / 20;
  } else {
    scale.outer = faceRadius - size * 0.02;
    scale.minorLength = size * 0.04;
    scale.majorLength = size * 0.08;
    scale.minorWidth = size / 160;
    scale.majorWidth = size / 64;
  }
  return scale;
}

}  // namespace

void PaintStopwatch(QPainter& painter, const QRectF& box) {
  const Layout layout = LayoutFor(box);
  const QPointF centre = layout.centre;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintKnobs(painter, box, layout);

  painter.setPen(Qt::NoPen);
  painter.setBrush(kCaseEdge);
  painter.drawEllipse(centre, layout.radius, layout.radius);
  const qreal faceRadius = layout.radius - layout.edge - layout.ring;
  PaintChromeRing(painter, centre, layout.radius - layout.edge, faceRadius);
  PaintFace(painter, centre, faceRadius);
  PaintTicks(painter, centre, TicksFor(box.width(), faceRadius, layout.tiny));

  // A short dark hand, then the long red seconds hand on top.
  const qreal width = layout.handWidth;
  if (layout.tiny) {
    PaintHand(painter, centre, 90, faceRadius * 0.6, width, width / 2, kCaseEdge);
    PaintHand(painter, centre, 0, faceRadius * 0.9, width, width / 2, kHandRed);
    painter.restore();
    return;
  }
  PaintHand(painter, centre, 300, faceRadius * 0.55, width * 1.2, width, kCaseEdge);
  PaintHand(painter, centre, 50, faceRadius * 0.85, width, width * 2, kHandRed);
  painter.setBrush(kCaseEdge);
  painter.drawEllipse(centre, width * 1.4, width * 1.4);
  painter.restore();
}

}  // namespace art
