#include "widgets/picture_for_ratio.h"

#include <QImageReader>

namespace kronvik {
namespace {

// The file of the picture at `path` drawn at `scale` times its size.
QString ScaledPath(const QString& path, int scale) {
  if (scale == 1) return path;
  const qsizetype dot = path.lastIndexOf('.');
  QString scaled = path;
  scaled.insert(dot < 0 ? path.size() : dot, QString("@%1x").arg(scale));
  return scaled;
}

// Makes `reader` read PNG with Qt's own reader, asking no plugin.
void ReadAsPng(QImageReader& reader) {
  reader.setFormat("png");
  reader.setAutoDetectImageFormat(false);
}

}  // namespace

QImage ReadPng(const QString& path) {
  QImageReader reader(path);
  ReadAsPng(reader);
  return reader.read();
}

QImage PictureForRatio(const QString& path, qreal ratio) {
  if (ratio > 1) {
    QImage dense = ReadPng(ScaledPath(path, 2));
    if (!dense.isNull()) {
      dense.setDevicePixelRatio(2);
      return dense;
    }
  }
  return ReadPng(path);
}

QImage DrawingForSize(const QString& path, QSize pixels) {
  QString largest = path;
  for (const int scale : {1, 2, 3, 4, 6}) {
    const QString scaled = ScaledPath(path, scale);
    // The reader tells the size without decoding the picture, and decodes it when it serves.
    QImageReader reader(scaled);
    ReadAsPng(reader);
    const QSize size = reader.size();
    if (!size.isValid()) continue;
    if (size.width() >= pixels.width() && size.height() >= pixels.height()) return reader.read();
    largest = scaled;
  }
  return ReadPng(largest);
}

}  // namespace kronvik
