#pragma once

// A stopwatch in our dial's look: chrome case with a crown and a side pusher, grey-blue
// face, ticks and a red hand. Used for the program icon and the About picture.
#include <QPainter>
#include <QRectF>

namespace art {

// Draws the stopwatch filling the square box; small boxes get fewer details, placed on
// whole pixels so they stay crisp.
void PaintStopwatch(QPainter& painter, const QRectF& box);

}  // namespace art
