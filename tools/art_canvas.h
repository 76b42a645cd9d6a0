#pragma once

// Plumbing shared by the artwork generators: blank canvases, the olive key colour of
// button glyphs, saving, and painting a picture straight into its file.
#include <QImage>
#include <QString>
#include <functional>

class QPainter;

namespace art {

constexpr QRgb kOlive = qRgb(128, 128, 0);

// A fully transparent picture.
QImage Canvas(int width, int height);

// Lays the picture's fully transparent pixels onto the opaque olive key, which a glyph
// button treats as transparent. Partly covered edge pixels keep their alpha, so the
// button blends them into its own face colour.
QImage OnOliveKey(const QImage& picture);

// Writes folder/name as PNG; reports a failure on stderr.
bool Save(const QImage& image, const QString& folder, const QString& name);

// What paint draws on a blank width x height canvas with antialiasing.
QImage Painted(int width, int height, const std::function<void(QPainter&)>& paint);

// Saves the Painted picture as folder/name.
bool Draw(const QString& folder, const QString& name, int width, int height,
          const std::function<void(QPainter&)>& paint);

}  // namespace art
