#include "ui/picture_file.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kronvik {
namespace {

// A format that cannot scale while it reads (BMP) is read whole and scaled afterwards; Qt's
// own limit would refuse a large picture of it, this one bounds its memory still.
constexpr int kWholeReadMegabytes = 512;

// Qt's image allocation limit, raised while one picture is read.
class RaisedAllocationLimit {
 public:
  explicit RaisedAllocationLimit(int megabytes) {
    QImageReader::setAllocationLimit(std::max(m_before, megabytes));
  }
  ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(m_before); }
  RaisedAllocationLimit(const RaisedAllocationLimit&) = delete;
  RaisedAllocationLimit& operator=(const RaisedAllocationLimit&) = delete;

 private:
  int m_before = QImageReader::allocationLimit();
};

QImage ReadBounded(QImageReader& reader, QSize most) {
  const QSize size = reader.size();
  const QSize bounded = size.boundedTo(most);
  if (!size.isValid() || bounded == size) return reader.read();
  reader.setScaledSize(bounded);
  if (reader.supportsOption(QImageIOHandler::ScaledSize)) return reader.read();
  const RaisedAllocationLimit limit(kWholeReadMegabytes);
  return reader.read();
}

}  // namespace

std::optional<QImage> ReadPicture(const QString& path, QSize most) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  QFile file;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      !file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  QImageReader reader(&file);
  QImage picture = ReadBounded(reader, most);
  if (picture.isNull()) return std::nullopt;
  return picture;
}

}  // namespace kronvik
