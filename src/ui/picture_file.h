#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace kronvik {

// Reads the picture in the file at path; nothing when it cannot be read. Only a regular file is
// read, and it is opened without blocking: a pipe or a device would hold the interface. A
// picture larger than `most` in a direction is read at `most` there, as the control that shows
// it stretches it anyway, so its memory stays bounded: a format that scales while it reads (PNG,
// JPEG) shows at any size, one read whole (BMP) up to 512 MB of pixels.
std::optional<QImage> ReadPicture(const QString& path, QSize most);

}  // namespace kronvik
