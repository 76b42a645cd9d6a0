/*
 * Computes the corners of a glyph and its caption for four layouts with one set of formulas. Sizes
 * are first turned into lengths along and across the layout axis, then automatic gaps are
 * resolved, and the last step turns the results back into x and y.
 */
#include "core/look/glyph_position.h"

namespace kronvik {

GlyphAndCaptionPlaces PlaceGlyphAndCaption(BoxSize area, BoxSize glyph, BoxSize text,
                                           GlyphPosition layout, int margin, int spacing) {
  const bool horizontal = layout == GlyphPosition::kLeft || layout == GlyphPosition::kRight;
  // Sizes along the layout axis and across it.
  const int s = horizontal ? area.width : area.height;
  const int across = horizontal ? area.height : area.width;
  const int g = horizontal ? glyph.width : glyph.height;
  const int t = horizontal ? text.width : text.height;
  const int g_across = horizontal ? glyph.height : glyph.width;
  const int t_across = horizontal ? text.height : text.width;

  // Must come before the -1 tests: with spacing 0, a lone glyph or caption is centred instead of
  // spread.
  if (text.width == 0 || glyph.width == 0) spacing = 0;
  if (margin == -1 && spacing == -1) {
    // Three equal gaps: 100 - 16 - 40 leaves 44, so each is 14.
    margin = (s - g - t) / 3;
    spacing = margin;
  } else if (margin == -1) {
    // The + 1 rounds an odd remainder up: 39 left over gives a margin of 20.
    margin = (s - g - spacing - t + 1) / 2;
  } else if (spacing == -1) {
    spacing = (s - margin - g - t) / 2;
  }

  const bool glyph_first = layout == GlyphPosition::kLeft || layout == GlyphPosition::kTop;
  // Right and bottom layouts measure from the far edge: with s 100, margin 4, g 16, spacing 4 and
  // t 40, the glyph starts at 80 and the caption at 36.
  const int glyph_along = glyph_first ? margin : s - margin - g;
  const int text_along = glyph_first ? glyph_along + g + spacing : glyph_along - spacing - t;
  const int glyph_across = (across - g_across + 1) / 2;
  const int text_across = (across - t_across + 1) / 2;

  if (horizontal) return {glyph_along, glyph_across, text_along, text_across};
  return {glyph_across, glyph_along, text_across, text_along};
}

}  // namespace kronvik
