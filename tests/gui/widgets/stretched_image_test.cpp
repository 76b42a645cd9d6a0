#include <QTest>

#include "widgets/stretched_image.h"

namespace kronvik {
namespace {

QImage Plain(QSize size, const QColor& color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// The colour the control shows in its middle.
QColor Shown(StretchedImage& image) {
  const QImage shown = image.grab().toImage();
  return shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

}  // namespace

class StretchedImageTest : public QObject {
  Q_OBJECT

 private slots:
  // A red picture of 10 by 10 pixels, and the same drawn at twice the size in blue.
  void theDenseDrawingShowsWhereThePictureHasTooFewPixels_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dense");  // the dense drawing is given
    QTest::addColumn<QColor>("shown");
    QTest::newRow("own size") << QSize(10, 10) << true << QColor(Qt::red);
    QTest::newRow("smaller") << QSize(5, 4) << true << QColor(Qt::red);
    QTest::newRow("wider") << QSize(11, 10) << true << QColor(Qt::blue);
    QTest::newRow("taller") << QSize(10, 11) << true << QColor(Qt::blue);
    QTest::newRow("larger, without a dense drawing") << QSize(20, 20) << false << QColor(Qt::red);
  }

  void theDenseDrawingShowsWhereThePictureHasTooFewPixels() {
    QFETCH(QSize, size);
    QFETCH(bool, dense);
    QFETCH(QColor, shown);
    StretchedImage image;
    image.SetPicture(Plain({10, 10}, Qt::red), dense ? Plain({20, 20}, Qt::blue) : QImage());
    image.resize(size);
    QCOMPARE(Shown(image), shown);
    // A new picture drops the dense drawing of the old one.
    image.SetPicture(Plain({10, 10}, Qt::green));
    image.resize(20, 20);
    QCOMPARE(Shown(image), QColor(Qt::green));
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::StretchedImageTest)
#include "stretched_image_test.moc"
