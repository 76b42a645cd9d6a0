#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <array>

namespace kronvik {

// Drawing states of a push button; the number is the picture column of the state.
enum class ButtonState { kUp, kDisabled, kDown };

// A glyph bitmap holding up to four state pictures side by side, and the state images
// built from it on a face colour. A bitmap drawn for a dense screen carries its device pixel
// ratio, which its state images keep: they lay out at the size of the ordinary drawing.
class ButtonGlyph {
 public:
  static constexpr int kMaxGlyphs = 4;

  const QImage& Glyph() const { return m_original; }
  // Takes the bitmap's transparent colour (its bottom-left pixel) and, when its width is a
  // whole multiple of its height, the number of pictures (1 above four).
  void SetGlyph(QImage bitmap);

  int GlyphCount() const { return m_glyph_count; }
  // Counts below 1 are ignored.
  void SetGlyphCount(int count);

  QColor TransparentColor() const { return m_transparent_color; }
  // One picture's size in device-independent pixels; empty without a bitmap.
  QSize GlyphSize() const;

  // The picture of state on the face colour, built on first use and kept until discarded.
  const QImage& StateImage(ButtonState state, const QColor& face, const QPalette& palette);
  void DiscardStateImages();

 private:
  // One picture's size in the bitmap's own pixels.
  QSize PixelSize() const;
  bool IsTransparent(QRgb pixel) const;
  QImage BuildImage(ButtonState state, const QColor& face, const QPalette& palette) const;

  QImage m_original;
  int m_glyph_count = 1;
  QColor m_transparent_color{128, 128, 0};
  std::array<QImage, 3> m_state_images;  // null until built
};

}  // namespace kronvik
