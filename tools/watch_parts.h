#pragma once

// The parts of our watch look, shared by the dial, the icon and the About picture: a
// chrome ring, a grey-blue face and a tick scale.
#include <QColor>
#include <QPainter>
#include <QPointF>

namespace art {

// The plain grey-blue at the centre of every face.
inline const QColor kFaceColor{122, 139, 164};

// A polished ring between the two radii, lit from the top left.
void PaintChromeRing(QPainter& painter, QPointF centre, qreal outer, qreal inner);

// The face inside radius: plain grey-blue round the centre, a little darker towards the
// rim, with the rim's soft shadow along its edge.
void PaintFace(QPainter& painter, QPointF centre, qreal radius);

struct TickScale {
  int count = 60;          // ticks round the face
  int major_every = 5;     // every n-th tick is long
  qreal outer = 0;         // radius where the ticks start
  qreal minor_length = 0;  // long ticks use majorLength
  qreal major_length = 0;
  qreal minor_width = 1;
  qreal major_width = 2;
};

// Dark ticks with a faint light edge below them, as if pressed into the face.
void PaintTicks(QPainter& painter, QPointF centre, const TickScale& scale);

}  // namespace art
