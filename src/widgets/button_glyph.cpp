/*
 * Cuts a state's picture out of a strip bitmap and lays it on the button's face colour. StateImage
 * calls BuildImage on first use and keeps the result by state alone, so a caller whose face colour
 * or palette changes must call DiscardStateImages first. SetGlyph and a changed SetGlyphCount
 * discard the images themselves.
 */
#include "widgets/button_glyph.h"

#include <algorithm>

namespace kronvik {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;
constexpr QRgb kWhite = 0x00FFFFFF;
constexpr QRgb kGrey = 0x00808080;

// A pixel of the source laid on the face colour.
QRgb OnFace(QRgb pixel, QRgb face) {
  const int alpha = qAlpha(pixel);
  if (alpha == 255) return pixel;
  // At alpha 128, 200 over 100 gives (200 * 128 + 100 * 127) / 255 = 150.
  auto mix = [alpha](int top, int bottom) { return (top * alpha + bottom * (255 - alpha)) / 255; };
  return qRgb(mix(qRed(pixel), qRed(face)), mix(qGreen(pixel), qGreen(face)),
              mix(qBlue(pixel), qBlue(face)));
}

}  // namespace

void ButtonGlyph::SetGlyph(QImage bitmap) {
  DiscardStateImages();
  m_original = bitmap.convertToFormat(QImage::Format_ARGB32);
  // An empty bitmap leaves here, before its height would divide by zero below.
  if (m_original.isNull() || m_original.height() <= 0) return;
  m_transparent_color = m_original.pixelColor(0, m_original.height() - 1);
  // A 36 by 18 bitmap holds 2 pictures and a 90 by 18 one would hold 5, so it counts as 1; a width
  // that is no multiple leaves the count as it was.
  if (m_original.width() % m_original.height() == 0) {
    const int count = m_original.width() / m_original.height();
    m_glyph_count = count > kMaxGlyphs ? 1 : count;
  }
}

void ButtonGlyph::SetGlyphCount(int count) {
  if (count == m_glyph_count || count <= 0) return;
  DiscardStateImages();
  m_glyph_count = count;
}

QSize ButtonGlyph::GlyphSize() const {
  // A picture of 36 by 36 pixels at ratio 2 lays out as 18 by 18.
  return (QSizeF(PixelSize()) / m_original.devicePixelRatio()).toSize();
}

QSize ButtonGlyph::PixelSize() const {
  if (m_original.isNull()) return {0, 0};
  return {m_original.width() / m_glyph_count, m_original.height()};
}

void ButtonGlyph::DiscardStateImages() {
  for (QImage& image : m_state_images) image = QImage();
}

const QImage& ButtonGlyph::StateImage(ButtonState state, const QColor& face,
                                      const QPalette& palette) {
  QImage& image = m_state_images[static_cast<size_t>(state)];
  if (image.isNull()) image = BuildImage(state, face, palette);
  return image;
}

bool ButtonGlyph::IsTransparent(QRgb pixel) const {
  // Alpha is masked off, so the transparent colour matches by its red, green and blue alone.
  return qAlpha(pixel) == 0 || (pixel & kRgbMask) == (m_transparent_color.rgb() & kRgbMask);
}

QImage ButtonGlyph::BuildImage(ButtonState state, const QColor& face,
                               const QPalette& palette) const {
  const QSize size = PixelSize();
  QImage image(size, QImage::Format_RGB32);
  image.setDevicePixelRatio(m_original.devicePixelRatio());
  image.fill(face);
  if (size.isEmpty()) return image;

  int column = static_cast<int>(state);
  // A state without a picture of its own takes the first: with two pictures, kDown (2) falls back
  // to column 0.
  if (column >= m_glyph_count) column = 0;
  const int left = column * size.width();
  const QRgb face_rgb = face.rgb();
  const QRgb highlight = palette.color(QPalette::Light).rgb();
  const QRgb shadow = palette.color(QPalette::Dark).rgb();

  if (state == ButtonState::kDisabled && m_glyph_count == 1) {
    // Embossed silhouette: highlight one pixel right and down, shadow on top at the origin.
    const int one_pixel = std::max(1, qRound(m_original.devicePixelRatio()));
    auto stamp = [&](QRgb ink, int offset) {
      // The bounds shrink by the offset, so the shifted copy loses its last rows and columns
      // instead of writing outside the image.
      for (int y = 0; y + offset < size.height(); ++y) {
        for (int x = 0; x + offset < size.width(); ++x) {
          if (!IsTransparent(m_original.pixel(x, y))) image.setPixel(x + offset, y + offset, ink);
        }
      }
    };
    stamp(highlight, one_pixel);
    stamp(shadow, 0);
    return image;
  }

  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QRgb pixel = m_original.pixel(left + x, y);
      // Skipped pixels keep the face colour the image was filled with.
      if (IsTransparent(pixel)) continue;
      QRgb out = OnFace(pixel, face_rgb);
      if (state == ButtonState::kDisabled) {
        // A drawn disabled picture uses white and grey for its relief.
        if ((out & kRgbMask) == kWhite) out = highlight;
        if ((out & kRgbMask) == kGrey) out = shadow;
      }
      image.setPixel(x, y, out);
    }
  }
  return image;
}

}  // namespace kronvik
