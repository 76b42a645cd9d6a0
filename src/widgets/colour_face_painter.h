#pragma once

#include <QImage>
#include <cstdint>

namespace kronvik {

// Draws the colour face in `colour` (0x00BBGGRR) over the picture, at the picture's own
// size; pixels outside the rounded face keep what they showed.
void DrawColourFace(QImage& picture, uint32_t colour, int rounding);

}  // namespace kronvik
