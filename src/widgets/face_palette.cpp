#include "widgets/face_palette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace kronvik {

QPalette FacePalette() {
  // Fusion's own palette is the light one Qt gives a desktop without a theme.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  return fusion ? fusion->standardPalette() : QApplication::palette();
}

}  // namespace kronvik
