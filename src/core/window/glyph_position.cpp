/*
 * Places a glyph and a caption in an area by computing along the layout axis and across it, so
 * that the same formulas serve horizontal and vertical layouts.
 */
#include "core/window/glyph_position.h"

namespace kronvik {

GlyphAndCaptionPlaces PlaceGlyphAndCaption(BoxSize area, BoxSize glyph, BoxSize text,
                                           GlyphPosition layout, int margin, int spacing) {
  const bool horizontal = layout == GlyphPosition::kLeft || layout == GlyphPosition::kRight;
  // Sizes along the layout axis and across it.
  const int s = horizontal ? area.width : area.height;
  const int across = horizontal ? area.height : area.width;
  const int g = horizontal ? glyph.width : glyph.height;
  const int t = horizontal ? text.width : text.height;
  const int gAcross = horizontal ? glyph.height : glyph.width;
  const int tAcross = horizontal ? text.height : text.width;

  // Must come before the -1 tests: with one part missing, a spacing of -1 turns into 0, and a
  // margin of -1 then centres instead of dividing by three.
  if (text.width == 0 || glyph.width == 0) spacing = 0;
  if (margin == -1 && spacing == -1) {
    // With s 100, g 16 and t 40 this is 44 / 3 = 14: a leading glyph starts at 14, the text at 44,
    // and 16 remain behind it.
    margin = (s - g - t) / 3;
    spacing = margin;
  } else if (margin == -1) {
    margin = (s - g - spacing - t + 1) / 2;
  } else if (spacing == -1) {
    spacing = (s - margin - g - t) / 2;
  }

  const bool glyphFirst = layout == GlyphPosition::kLeft || layout == GlyphPosition::kTop;
  // When the glyph comes last, the margin counts from the far end and the text is placed backwards
  // from the glyph.
  const int glyphAlong = glyphFirst ? margin : s - margin - g;
  const int textAlong = glyphFirst ? glyphAlong + g + spacing : glyphAlong - spacing - t;
  const int glyphAcross = (across - gAcross + 1) / 2;
  const int textAcross = (across - tAcross + 1) / 2;

  if (horizontal) return {glyphAlong, glyphAcross, textAlong, textAcross};
  return {glyphAcross, glyphAlong, textAcross, textAlong};
}

}  // namespace kronvik
