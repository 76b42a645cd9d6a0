#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kronvik {

// The PNG picture at `path` (the program's own art), read by Qt's own PNG reader. Left to find
// the format itself, Qt asks every image format plugin first, which loads them all and the
// libraries they need.
QImage ReadPng(const QString& path);

// The picture in the file at `path` for a screen of `ratio` device pixels to a pixel: above
// ratio 1 the same picture drawn at twice the size, the file with "@2x" before the suffix, when
// there is one. That drawing carries the device pixel ratio 2, so it lays out at the size of
// the picture at `path`. Read as ReadPng reads, as is the next one.
QImage PictureForRatio(const QString& path, qreal ratio);

// The drawing of the picture at `path` to show on `pixels` device pixels: the smallest of the
// picture and its larger drawings beside it ("@2x", "@3x", "@4x", "@6x" before the suffix) that
// has at least as many pixels each way, else the largest there is. Shrinking a drawing keeps
// its edges sharp; stretching one up blurs them.
QImage DrawingForSize(const QString& path, QSize pixels);

}  // namespace kronvik
