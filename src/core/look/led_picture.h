#pragma once

#include <cstdint>

namespace kronvik {

// Colour sets of the LED, one row of the palette each.
enum class LedColor { kRed, kGreen, kYellow, kCyan, kMagenta, kBlue, kWhite };

// Picture sets of the LED.
enum class LedShape { kCircle, kRectangle };

// The pictures are square, drawn unscaled at the top-left corner.
constexpr int kLedSize = 16;

// Palette entries: 0 leaves the pixel unpainted, 1..6 index the kind's palette row.
constexpr int kLedEntryCount = 6;

// Entry 0..6 of the picture for shape and value at (column, row), both 0..15.
int LedPictureEntry(LedShape shape, bool value, int column, int row);

// Colour value (0x00BBGGRR) of palette entry 1..6 of kind.
uint32_t LedPaletteColor(LedColor kind, int entry);

}  // namespace kronvik
