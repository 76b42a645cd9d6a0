/*
 * Draws a stopwatch picture in back-to-front layers. LayoutFor turns the box into one set of
 * measurements, which the knobs, case, face, ticks and hands then share, so the parts stay in
 * proportion. The knobs go first because the dark case disc must cover their inner ends. The ring,
 * face and ticks come from watch_parts.h, while the hands and knobs are painted here.
 */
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
  qreal knob_width = 0;
  qreal knob_height = 0;
  qreal stem_width = 0;
  qreal hand_width = 0;
};

// Gives the odd number within one of value: 13.76 becomes 13 and 12.2 also becomes 13. The result
// is odd only if least is odd too.
qreal OddAtLeast(qreal value, qreal least) {
  return std::max(least, 2 * std::floor(value / 2) + 1);
}

// Sizes come from the width alone and the case sits on the bottom edge, so the box must be square
// for the crown to fit above it.
Layout LayoutFor(const QRectF& box) {
  const qreal size = box.width();
  Layout layout;
  layout.tiny = size < kTinySize;
  if (layout.tiny) {
    // An odd diameter centres the case on a pixel, so one-pixel hands, the stem and the
    // crown fall on whole pixels.
    const qreal diameter = OddAtLeast(size * 0.86, 5);
    layout.radius = diameter / 2;
    // For a 16 pixel box at the origin the diameter is 13, so the centre is (7.5, 9.5) and the
    // case spans whole pixels, 1 to 14 across and 3 to 16 down.
    layout.centre = {box.left() + std::floor(size / 2) - 0.5, box.bottom() - layout.radius};
    layout.edge = 1;
    layout.ring = size < 20 ? 1 : 2;
    layout.knob_width = OddAtLeast(size * 0.3, 5);
    layout.knob_height = 2;
    layout.stem_width = 1;
    layout.hand_width = 1;
  } else {
    layout.radius = size * 0.43;
    layout.centre = {box.center().x(), box.bottom() - layout.radius};
    layout.edge = std::max<qreal>(1, size / 64);
    layout.ring = size * 0.07;
    layout.knob_width = std::round(size * 0.2);
    layout.knob_height = std::round(size * 0.09);
    layout.stem_width = std::round(size * 0.08);
    layout.hand_width = std::max<qreal>(1.5, size / 28);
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
  // The pen straddles its path, so half a unit of inset keeps the outline within knob.
  const QRectF inside = knob.adjusted(0.5, 0.5, -0.5, -0.5);
  painter.drawRoundedRect(inside, inside.height() / 5, inside.height() / 5);
}

// Angle 0 points to twelve and grows clockwise; tail is how far the hand reaches past the centre
// on the other side.
void PaintHand(QPainter& painter, QPointF centre, qreal angle, qreal length, qreal width,
               qreal tail, const QColor& color) {
  painter.save();
  painter.translate(centre);
  painter.rotate(angle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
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
    // Sticks out of the case by 0.8 of the knob height and reaches 0.6 inside it, where the case
    // disc hides the end.
    PaintKnob(painter, QRectF(-layout.knob_width * 0.35, -layout.radius - layout.knob_height * 0.8,
                              layout.knob_width * 0.7, layout.knob_height * 1.4));
    painter.restore();
  }
  const qreal case_top = centre.y() - layout.radius;
  // The stem runs one unit under the crown and one into the case, so no gap shows at either joint.
  // The crown must be painted after it.
  PaintKnob(painter, QRectF(centre.x() - layout.stem_width / 2, box.top() + layout.knob_height - 1,
                            layout.stem_width, case_top - box.top() - layout.knob_height + 2));
  PaintKnob(painter, QRectF(centre.x() - layout.knob_width / 2, box.top(), layout.knob_width,
                            layout.knob_height));
}

// Ticks thin out as the picture shrinks: 60, then 12 below a size of 80, then 4 when tiny.
TickScale TicksFor(qreal size, qreal face_radius, bool tiny) {
  TickScale scale;
  if (tiny) {
    scale.count = 4;
    // Every tick is major, so minor_length can stay 0; the default minor_width still sets the
    // offset of the light edge in PaintTicks.
    scale.major_every = 1;
    scale.outer = face_radius - 0.5;
    scale.major_length = 1.5;
    scale.major_width = 1;
  } else if (size < 80) {
    scale.count = 12;
    scale.major_every = 3;
    scale.outer = face_radius - size * 0.02;
    scale.minor_length = size * 0.08;
    scale.major_length = size * 0.12;
    scale.minor_width = size / 32;
    scale.major_width = size / 20;
  } else {
    // Count and major_every keep the TickScale defaults of 60 and 5.
    scale.outer = face_radius - size * 0.02;
    scale.minor_length = size * 0.04;
    scale.major_length = size * 0.08;
    scale.minor_width = size / 160;
    scale.major_width = size / 64;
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

  // PaintKnob leaves its pen and brush set, so both are replaced here. The later part painters
  // restore the painter, so this missing outline also holds for the hub at the end.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kCaseEdge);
  painter.drawEllipse(centre, layout.radius, layout.radius);
  const qreal face_radius = layout.radius - layout.edge - layout.ring;
  PaintChromeRing(painter, centre, layout.radius - layout.edge, face_radius);
  PaintFace(painter, centre, face_radius);
  PaintTicks(painter, centre, TicksFor(box.width(), face_radius, layout.tiny));

  // A short dark hand, then the long red seconds hand on top.
  const qreal width = layout.hand_width;
  if (layout.tiny) {
    // With the centre on a half pixel, a tail of half the width ends the one-pixel hand on a pixel
    // border.
    PaintHand(painter, centre, 90, face_radius * 0.6, width, width / 2, kCaseEdge);
    PaintHand(painter, centre, 0, face_radius * 0.9, width, width / 2, kHandRed);
    painter.restore();
    return;
  }
  PaintHand(painter, centre, 300, face_radius * 0.55, width * 1.2, width, kCaseEdge);
  PaintHand(painter, centre, 50, face_radius * 0.85, width, width * 2, kHandRed);
  // The hub covers the crossing of both hands, so it comes last.
  painter.setBrush(kCaseEdge);
  painter.drawEllipse(centre, width * 1.4, width * 1.4);
  painter.restore();
}

}  // namespace art
