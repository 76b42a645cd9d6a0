#include "widgets/shape_region.h"

#include <QList>
#include <QRect>

namespace kronvik {

QRegion ShapeRegion(const ShapeSpans& spans) {
  QList<QRect> rects;
  rects.reserve(static_cast<qsizetype>(spans.size()));
  for (const PixelSpan& span : spans)
    rects.append(QRect(span.left, span.y, span.right - span.left, 1));
  QRegion region;
  // The runs come row by row from the top and left to right, as a region's bands do.
  region.setRects(rects.constData(), static_cast<int>(rects.size()));
  return region;
}

}  // namespace kronvik
