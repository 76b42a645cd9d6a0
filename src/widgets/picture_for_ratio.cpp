#include "widgets/picture_for_ratio.h"

namespace kronvik {

QImage PictureForRatio(const QString& path, qreal ratio) {
  if (ratio > 1) {
    const qsizetype dot = path.lastIndexOf('.');
    QString dense_path = path;
    dense_path.insert(dot < 0 ? path.size() : dot, QStringLiteral("@2x"));
    QImage dense(dense_path);
    if (!dense.isNull()) {
      dense.setDevicePixelRatio(2);
      return dense;
    }
  }
  return QImage(path);
}

}  // namespace kronvik
