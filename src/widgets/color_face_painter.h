#pragma once

#include <QImage>
#include <cstdint>

namespace kronvik {

// Draws the colour face in `colour` (0x00BBGGRR) over the picture, at the picture's own
// size; pixels outside the rounded face keep what they showed.
void DrawColorFace(QImage& picture, uint32_t color, int rounding);

}  // namespace kronvik
