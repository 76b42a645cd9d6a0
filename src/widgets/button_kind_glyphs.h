#pragma once

#include <QImage>

#include "core/look/button_kind.h"

namespace kronvik {

// The bitmap of a kind other than kCustom: two 18-pixel glyphs side by side, normal and
// disabled, on olive (the transparent colour). Drawn on first use and shared by all buttons.
const QImage& ButtonKindGlyph(ButtonKind kind);

}  // namespace kronvik
