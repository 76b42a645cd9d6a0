#pragma once

#include <QImage>
#include <QString>

namespace kronvik {

// The picture in the file at `path` for a screen of `ratio` device pixels to a pixel: above
// ratio 1 the same picture drawn at twice the size, the file with "@2x" before the suffix, when
// there is one. That drawing carries the device pixel ratio 2, so it lays out at the size of
// the picture at `path`.
QImage PictureForRatio(const QString& path, qreal ratio);

}  // namespace kronvik
