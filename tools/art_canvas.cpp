/*
 * Turns a paint callback into PNG files at one or more scales. Painted runs the callback on a
 * transparent canvas, ScaledName picks the file name and Save writes it. DrawAtScales loops over
 * these steps and Draw is its two-scale case, while SaveBothSizes takes finished images from its
 * caller instead.
 */
#include "art_canvas.h"

#include <QPainter>
#include <cstdio>

namespace art {
namespace {

// A fully transparent picture.
QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  return image;
}

// name at `scale` times its picture's size: "@2x" and the like before the suffix.
QString ScaledName(const QString& name, int scale) {
  if (scale == 1) return name;
  QString scaled = name;
  scaled.insert(name.lastIndexOf('.'), QString("@%1x").arg(scale));
  return scaled;
}

}  // namespace

QImage OnOliveKey(const QImage& picture) {
  // Without premultiplied alpha, pixels can be tested and written as plain QRgb values.
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if (qAlpha(line[x]) == 0) line[x] = kOlive;
  }
  return keyed;
}

bool Save(const QImage& image, const QString& folder, const QString& name) {
  const QString path = folder + "/" + name;
  if (image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool SaveBothSizes(const QString& folder, const QString& name,
                   const std::function<QImage(int scale)>& draw) {
  const bool saved = Save(draw(1), folder, name);
  // Save stands before && so that the second file is still tried after the first fails.
  return Save(draw(2), folder, ScaledName(name, 2)) && saved;
}

QImage Painted(int width, int height, const std::function<void(QPainter&)>& paint, int scale) {
  QImage picture = Canvas(width * scale, height * scale);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The callback keeps to unscaled coordinates: a 16 by 16 picture at scale 2 fills 32 by 32
  // pixels.
  painter.scale(scale, scale);
  paint(painter);
  // Painting has to finish before the image is handed on.
  painter.end();
  return picture;
}

bool Draw(const QString& folder, const QString& name, int width, int height,
          const std::function<void(QPainter&)>& paint) {
  return DrawAtScales(folder, name, width, height, paint, {1, 2});
}

bool DrawAtScales(const QString& folder, const QString& name, int width, int height,
                  const std::function<void(QPainter&)>& paint, std::initializer_list<int> scales) {
  bool saved = true;
  for (const int scale : scales)
    saved = Save(Painted(width, height, paint, scale), folder, ScaledName(name, scale)) && saved;
  return saved;
}

}  // namespace art
