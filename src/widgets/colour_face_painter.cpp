/*
 * Fills the spans of the face straight into the picture's pixel memory.
 */
#include "widgets/colour_face_painter.h"

#include <algorithm>

#include "core/window/colour_face.h"
#include "widgets/color_value.h"

namespace kronvik {

void DrawColourFace(QImage& picture, uint32_t colour, int rounding) {
  // The loop writes each pixel as a QRgb, so the picture must hold 32 bits a pixel in that layout.
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);
  for (const ColouredSpan& run :
       ColourFaceSpans(picture.width(), picture.height(), colour, rounding)) {
    const QRgb rgb = ToQColor(run.colour).rgb();
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(run.span.y));
    // span.right is one past the last pixel filled.
    std::fill(line + run.span.left, line + run.span.right, rgb);
  }
}

}  // namespace kronvik
