/*
 * Paints the coloured spans computed for the picture's size straight into its pixel rows, changing
 * the caller's image in place.
 */
#include "shell/colour_face_painter.h"

#include <algorithm>

#include "components/color_value.h"
#include "shell/colour_face.h"

namespace kronvik {

void DrawColourFace(QImage& picture, uint32_t colour, int rounding) {
  // Both formats hold a pixel as one 32-bit QRgb, which the row writes below rely on.
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);
  for (const ColouredSpan& run :
       ColourFaceSpans(picture.width(), picture.height(), colour, rounding)) {
    const QRgb rgb = ToQColor(run.colour).rgb();
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(run.span.y));
    // The right edge is exclusive: left 3 and right 5 fill pixels 3 and 4.
    std::fill(line + run.span.left, line + run.span.right, rgb);
  }
}

}  // namespace kronvik
