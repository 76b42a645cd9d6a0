/*
 * Holds the LED's pictures as letter grids and its colours as a palette, so one drawing serves
 * every colour. A pixel takes two lookups: LedPictureEntry turns its position into an entry
 * number, and LedPaletteColor turns that number and the LED's kind into a colour. Entry 0 has no
 * colour, so a caller has to skip it between the two calls. The grids are checked at compile time,
 * which lets the lookups do without checks of their own.
 */
#include "core/look/led_picture.h"

#include <array>
#include <string_view>

namespace kronvik {
namespace {

using Picture = std::array<std::string_view, kLedSize>;

// One letter per palette entry, in entry order; '.' is entry 0.
constexpr std::string_view kEntryLetters = ".EGKCHS";

// Unlit, the body stays K and only a small mark at the upper left uses C, the kind's own colour.
constexpr Picture kCircleOff = {
    ".....GGGGGG.....", "...GGKKKKKKGG...", "..GKKKKKKKKKKE..", ".GKKKKKKKKKKKKE.",
    ".GKKKCCCKKKKKKE.", "GKKKCCKKKKKKKKKE", "GKKKCKKKKKKKKKKE", "GKKKCKKKKKKKKKKE",
    "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE", ".GKKKKKKKKKKKKE.",
    ".GKKKKKKKKKKKKE.", "..EKKKKKKKKKKE..", "...EEKKKKKKEE...", ".....EEEEEE.....",
};

// Lit, C fills most of the body, H and S form the highlight, and K is left mainly as shade at the
// lower right.
constexpr Picture kCircleOn = {
    ".....GGGGGG.....", "...GGKCCCCCGG...", "..GKCCHHHCCCCE..", ".GKCHHHCCCCCCCE.",
    ".GCHSSSCCCCCCCE.", "GKCHSSCCCCCCCCKE", "GCHHSCCCCCCCCCKE", "GCHCCCCCCCCCCCKE",
    "GCHCCCCCCCCCCCKE", "GCCCCCCCCCCCCKKE", "GCCCCCCCCCCCCKKE", ".GCCCCCCCCCCKKE.",
    ".GCCCCCCCCCKKKE.", "..ECCCCCCKKKKE..", "...EEKKKKKKEE...", ".....EEEEEE.....",
};

// The bar covers rows 3 to 12; the three rows above and below it are unpainted.
constexpr Picture kRectangleOff = {
    "................", "................", "................", "GGGGGGGGGGGGGGGG",
    "GKKKKKKKKKKKKKKE", "GKCCCCKKKKKKKKKE", "GKCCKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE",
    "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE",
    "GEEEEEEEEEEEEEEE", "................", "................", "................",
};

constexpr Picture kRectangleOn = {
    "................", "................", "................", "GGGGGGGGGGGGGGGG",
    "GCCCCCCCCCCCCCCE", "GCHHHHHHHHHHHCKE", "GCHSHHCCCCCCCCKE", "GCHHHCCCCCCCCCKE",
    "GCHHCCCCCCCCCCKE", "GCHCCCCCCCCCCCKE", "GCCCCCCCCCCCCCKE", "GCKKKKKKKKKKKKKE",
    "GEEEEEEEEEEEEEEE", "................", "................", "................",
};

// Every row is kLedSize letters of the entry alphabet.
constexpr bool IsWellFormed(const Picture& picture) {
  for (std::string_view row : picture) {
    // A shorter row would let LedPictureEntry read past its end.
    if (row.size() != kLedSize) return false;
    for (char letter : row) {
      // An unknown letter has no entry number, and find would hand npos to the cast in
      // LedPictureEntry.
      if (kEntryLetters.find(letter) == std::string_view::npos) return false;
    }
  }
  return true;
}
// A mistyped picture stops the build here instead of showing up as a wrong pixel.
static_assert(IsWellFormed(kCircleOff) && IsWellFormed(kCircleOn));
static_assert(IsWellFormed(kRectangleOff) && IsWellFormed(kRectangleOn));

// Colour value from red, green and blue.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kGrey = Rgb(128, 128, 128);
constexpr uint32_t kBlack = Rgb(0, 0, 0);

// Rows in LedColor order; the rims, body and glint are the same for every kind.
constexpr std::array<std::array<uint32_t, kLedEntryCount>, 7> kPalette = {{
    {kWhite, kGrey, kBlack, Rgb(255, 0, 0), Rgb(255, 0, 255), kWhite},
    {kWhite, kGrey, kBlack, Rgb(0, 255, 0), Rgb(255, 255, 0), kWhite},
    {kWhite, kGrey, kBlack, Rgb(255, 255, 0), Rgb(255, 255, 255), kWhite},
    {kWhite, kGrey, kBlack, Rgb(0, 128, 128), Rgb(0, 255, 255), kWhite},
    {kWhite, kGrey, kBlack, Rgb(255, 0, 255), Rgb(255, 255, 255), kWhite},
    {kWhite, kGrey, kBlack, Rgb(0, 0, 255), Rgb(0, 255, 255), kWhite},
    {kWhite, kGrey, kBlack, Rgb(128, 128, 128), Rgb(192, 192, 192), kWhite},
}};

const Picture& PictureOf(LedShape shape, bool value) {
  if (shape == LedShape::kCircle) return value ? kCircleOn : kCircleOff;
  return value ? kRectangleOn : kRectangleOff;
}

}  // namespace

int LedPictureEntry(LedShape shape, bool value, int column, int row) {
  // The row comes first, since a picture is an array of rows. Both indexes must be 0 to 15, as
  // neither is checked.
  const char letter = PictureOf(shape, value)[row][column];
  // The letter's place in kEntryLetters is the entry: column 5 of row 0 in kCircleOff is G, which
  // gives 2.
  return static_cast<int>(kEntryLetters.find(letter));
}

uint32_t LedPaletteColor(LedColor kind, int entry) {
  // Palette rows start at entry 1, so entry 0 would index before the row. kGreen with entry 4
  // reads row 1, index 3: pure green. Reordering LedColor without the rows would swap colours.
  return kPalette[static_cast<size_t>(kind)][entry - 1];
}

}  // namespace kronvik
