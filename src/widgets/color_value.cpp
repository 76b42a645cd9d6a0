/*
 * Converts colours byte by byte, dropping the top byte and alpha: 0x000080FF is red 255, green
 * 128, blue 0.
 */
#include "widgets/color_value.h"

namespace kronvik {

QColor ToQColor(uint32_t value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

uint32_t ToColorValue(const QColor& color) {
  return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
         static_cast<uint32_t>(color.blue()) << 16;
}

}  // namespace kronvik
