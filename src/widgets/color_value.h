#pragma once

#include <QColor>
#include <cstdint>

namespace kronvik {

// Colour values are 0x00BBGGRR: red in the lowest byte, then green, then blue.
QColor ToQColor(uint32_t value);
uint32_t ToColorValue(const QColor& color);

}  // namespace kronvik
