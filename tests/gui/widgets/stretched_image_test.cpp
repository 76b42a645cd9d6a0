#include <QTemporaryDir>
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
  // A red picture of 10 by 10 pixels, drawn at twice the size in blue and at four times the
  // size in yellow; no drawing at three times the size.
  void theSmallestDrawingWithEnoughPixelsShows_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawings");  // the larger drawings are given
    QTest::addColumn<QColor>("shown");
    QTest::newRow("own size") << QSize(10, 10) << true << QColor(Qt::red);
    QTest::newRow("smaller") << QSize(5, 4) << true << QColor(Qt::red);
    QTest::newRow("wider") << QSize(11, 10) << true << QColor(Qt::blue);
    QTest::newRow("taller") << QSize(10, 11) << true << QColor(Qt::blue);
    QTest::newRow("twice") << QSize(20, 20) << true << QColor(Qt::blue);
    QTest::newRow("three times") << QSize(30, 30) << true << QColor(Qt::yellow);
    QTest::newRow("beyond the largest") << QSize(60, 60) << true << QColor(Qt::yellow);
    QTest::newRow("larger, without drawings") << QSize(20, 20) << false << QColor(Qt::red);
  }

  void theSmallestDrawingWithEnoughPixelsShows() {
    QFETCH(QSize, size);
    QFETCH(bool, drawings);
    QFETCH(QColor, shown);
    const QTemporaryDir folder;
    const QString path = folder.filePath("picture.png");
    QVERIFY(Plain({10, 10}, Qt::red).save(path));
    QVERIFY(Plain({20, 20}, Qt::blue).save(folder.filePath("picture@2x.png")));
    QVERIFY(Plain({40, 40}, Qt::yellow).save(folder.filePath("picture@4x.png")));
    StretchedImage image;
    image.SetPicture(QImage(path), drawings ? path : QString());
    image.resize(size);
    QCOMPARE(Shown(image), shown);
    // A new picture drops the drawings of the old one.
    image.SetPicture(Plain({10, 10}, Qt::green));
    image.resize(20, 20);
    QCOMPARE(Shown(image), QColor(Qt::green));
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::StretchedImageTest)
#include "stretched_image_test.moc"
