#pragma once

// Plumbing shared by the artwork generators: the olive key colour of button glyphs, painting
// on blank canvases, saving, and painting a picture straight into its files. Every picture is
// drawn at least twice: at its own size for ordinary screens, and at twice that size, as
// name@2x.png, for screens with two device pixels to a pixel each way.
#include <QImage>
#include <QString>
#include <functional>
#include <initializer_list>

class QPainter;

namespace art {

constexpr QRgb kOlive = qRgb(128, 128, 0);

// Lays the picture's fully transparent pixels onto the opaque olive key, which a glyph
// button treats as transparent. Partly covered edge pixels keep their alpha, so the
// button blends them into its own face colour.
QImage OnOliveKey(const QImage& picture);

// Writes folder/name as PNG; reports a failure on stderr.
bool Save(const QImage& image, const QString& folder, const QString& name);

// Saves draw(1) as folder/name and draw(2), the picture at twice the size, as the "@2x" file
// beside it.
bool SaveBothSizes(const QString& folder, const QString& name,
                   const std::function<QImage(int scale)>& draw);

// What paint draws, in width x height picture coordinates, on a blank canvas `scale` times as
// large, with antialiasing.
QImage Painted(int width, int height, const std::function<void(QPainter&)>& paint, int scale = 1);

// Saves the Painted picture at both sizes as folder/name.
bool Draw(const QString& folder, const QString& name, int width, int height,
          const std::function<void(QPainter&)>& paint);

// Saves the Painted picture at each of `scales` times its size: as folder/name at 1, with
// "@<scale>x" before the suffix at the others.
bool DrawAtScales(const QString& folder, const QString& name, int width, int height,
                  const std::function<void(QPainter&)>& paint, std::initializer_list<int> scales);

}  // namespace art
