#pragma once

namespace kronvik {

// Glyph position relative to the caption.
enum class GlyphPosition { kLeft, kRight, kTop, kBottom };

struct BoxSize {
  int width = 0;
  int height = 0;
};

// Top-left corners of glyph and caption, relative to the content area's top-left corner.
struct GlyphAndCaptionPlaces {
  int glyph_x = 0;
  int glyph_y = 0;
  int text_x = 0;
  int text_y = 0;
};

// Places glyph and caption in an area. Margin -1 centres the pair, Spacing -1 spreads it;
// a missing glyph or caption (width 0) drops the spacing.
GlyphAndCaptionPlaces PlaceGlyphAndCaption(BoxSize area, BoxSize glyph, BoxSize text,
                                           GlyphPosition layout, int margin, int spacing);

}  // namespace kronvik
