#pragma once

#include <QRegion>

#include "core/look/shape_spans.h"

namespace kronvik {

// The region of a shape's pixel runs, for a window mask.
QRegion ShapeRegion(const ShapeSpans& spans);

}  // namespace kronvik
