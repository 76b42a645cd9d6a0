#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <array>

namespace kronvik {

// Drawing states of a push button; the number is the picture column of the state.
enum class TButtonState { bsUp, bsDisabled, bsDown };

// A glyph bitmap holding up to four state pictures side by side, and the state images
// built from it on a face colour.
class TButtonGlyph {
 public:
  static constexpr int kMaxGlyphs = 4;

  const QImage& glyph() const { return m_original; }
  // Takes the bitmap's transparent colour (its bottom-left pixel) and, when its width is a
  // whole multiple of its height, the number of pictures (1 above four).
  void setGlyph(QImage bitmap);

  int numGlyphs() const { return m_numGlyphs; }
  // Counts below 1 are ignored.
  void setNumGlyphs(int count);

  QColor transparentColor() const { return m_transparentColor; }
  // One picture's size; empty without a bitmap.
  QSize glyphSize() const;

  // The picture of state on the face colour, built on first use and kept until discarded.
  const QImage& stateImage(TButtonState state, const QColor& face, const QPalette& palette);
  void discardStateImages();

 private:
  bool isTransparent(QRgb pixel) const;
  QImage buildImage(TButtonState state, const QColor& face, const QPalette& palette) const;

  QImage m_original;
  int m_numGlyphs = 1;
  QColor m_transparentColor{128, 128, 0};
  std::array<QImage, 3> m_stateImages;  // null until built
};

}  // namespace kronvik
