#pragma once

#include <QPalette>

namespace kronvik {

// The colours of the controls that stand on the program's own faces (the dial, a colour face,
// the coloured buttons): the light palette they are drawn for, whatever the desktop's. A dark
// desktop palette would put white captions on yellow buttons and dark glyphs on dark buttons.
QPalette FacePalette();

}  // namespace kronvik
