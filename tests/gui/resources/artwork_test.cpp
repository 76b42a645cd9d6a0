/*
 * Checks the embedded pictures by counting and sampling pixels instead of comparing them with
 * stored images. The colour tests at the top decide what counts as red, green, grey or grey-blue,
 * and Count applies one of them to a whole picture. Sizes, transparency, the dial and the sound
 * pictures are checked on the files as loaded, while the button pictures go through
 * PictureForRatio and ButtonGlyph and are checked as the button would draw them.
 */
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "widgets/button_glyph.h"
#include "widgets/picture_for_ratio.h"

namespace kronvik {
namespace {

constexpr QRgb kOlive = qRgb(128, 128, 0);

// Blue has to lead both other channels and stay in a middle range, so neutral greys, near-black
// and very bright blues all fail.
bool IsGreyBlue(QRgb pixel) {
  return qBlue(pixel) >= qRed(pixel) + 20 && qBlue(pixel) >= qGreen(pixel) + 10 &&
         qBlue(pixel) >= 100 && qBlue(pixel) <= 220;
}

// Distance between the strongest and weakest channel: 0 for a pure grey, 12 for (212, 208, 200).
int Spread(QRgb pixel) {
  const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  return high - low;
}

// The channel must beat the average of the other two by 60. For red, (200, 40, 40) passes with 200
// against 60 + 40.
bool Dominates(QRgb pixel, int (*channel)(QRgb)) {
  const int others = qRed(pixel) + qGreen(pixel) + qBlue(pixel) - channel(pixel);
  return channel(pixel) >= 60 + others / 2;
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
int Count(const QImage& image, bool (*wanted)(QRgb)) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += wanted(image.pixel(x, y)) ? 1 : 0;
  return count;
}

// Mostly transparent pixels are left out, since they can carry a colour that hardly shows.
bool IsRed(QRgb pixel) { return qAlpha(pixel) > 128 && Dominates(pixel, qRed); }
bool IsGreen(QRgb pixel) { return qAlpha(pixel) > 128 && Dominates(pixel, qGreen); }

// A picture that fails to load stays a null image of size 0 by 0, so the size comparison catches a
// wrong path. The common format gives the alpha tests a real alpha channel.
QImage Load(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

// The picture for a screen of `factor` device pixels to a pixel, every pixel a block of `factor`
// by `factor` of them.
QImage Blown(const QImage& picture, int factor) {
  // The fast transformation repeats pixels without blending; smoothing would mix neighbours and
  // spoil the exact comparison.
  QImage blown =
      picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  blown.setDevicePixelRatio(factor);
  return blown;
}

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesHaveTheirSizeAndBackground_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");  // else opaque everywhere
    const struct {
      const char* name;
      QSize size;
      bool transparent;
    } pictures[] = {
        {"dial", {225, 224}, false},    {"sound_on", {16, 16}, true}, {"sound_off", {16, 16}, true},
        {"menu", {14, 12}, true},       {"minimize", {9, 9}, true},   {"ok", {36, 18}, false},
        {"cancel", {36, 18}, false},    {"about", {173, 105}, true},  {"digit0", {16, 25}, false},
        {"separator0", {4, 25}, false}, {"pause", {12, 15}, false},   {"play", {10, 15}, false},
    };
    // Each is drawn for dense screens at twice its size as well.
    for (const auto& picture : pictures) {
      const QString path = QString(":/art/%1.png").arg(picture.name);
      const QString dense = QString(":/art/%1@2x.png").arg(picture.name);
      QTest::newRow(qPrintable(path)) << path << picture.size << picture.transparent;
      QTest::newRow(qPrintable(dense)) << dense << picture.size * 2 << picture.transparent;
    }
    // The icons come as one file per size, so they get no dense row.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
      const QString path = QString(":/art/icon_%1.png").arg(size);
      QTest::newRow(qPrintable(path)) << path << QSize(size, size) << true;
    }
  }

  void picturesHaveTheirSizeAndBackground() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    const QImage image = Load(path);
    QCOMPARE(image.size(), size);
    // Half-transparent edge pixels fall into neither count. A picture listed as opaque may
    // therefore have no fully clear pixel, and one listed as transparent needs at least one.
    const int opaque = Count(image, [](QRgb pixel) { return qAlpha(pixel) == 255; });
    const int clear = Count(image, [](QRgb pixel) { return qAlpha(pixel) == 0; });
    QVERIFY(opaque > 0);
    QCOMPARE(clear > 0, transparent);
  }

  void dialCentreIsPlainGreyBlueAndTheRimReachesTheWindowEdge() {
    const QImage dial = Load(":/art/dial.png");
    // The window shows the picture stretched to 224 by 224.
    auto at = [&](qreal x, qreal y) { return dial.pixel(int(x * dial.width() / 224), int(y)); };
    const QRgb centre = dial.pixel(dial.width() / 2, dial.height() / 2);
    QVERIFY2(IsGreyBlue(centre), qPrintable(QColor(centre).name()));
    // The patch of 25 by 25 pixels may differ from the centre by at most 4 levels in red and blue,
    // which leaves room for slight shading but not for a drawn mark.
    for (int dy = -12; dy <= 12; ++dy) {
      for (int dx = -12; dx <= 12; ++dx) {
        const QRgb pixel = at(112 + dx, 112 + dy);
        QVERIFY(std::abs(qRed(pixel) - qRed(centre)) <= 4);
        QVERIFY(std::abs(qBlue(pixel) - qBlue(centre)) <= 4);
      }
    }
    // Just inside the cut circle of the round window lies rim, not the corner colour.
    const QRgb corner = dial.pixel(0, 0);
    for (int degrees = 0; degrees < 360; degrees += 5) {
      const qreal angle = qDegreesToRadians(qreal(degrees));
      // A point every 5 degrees on a circle of radius 110. At 0 degrees x is 222.5, which the
      // stretch turns into picture column 223; y needs no scaling because the picture is already
      // 224 high.
      const QRgb rim = at(112.5 + 110 * std::cos(angle), 112.5 + 110 * std::sin(angle));
      QVERIFY2(rim != corner && !IsGreyBlue(rim), qPrintable(QString::number(degrees)));
    }
  }

  void soundOffIsCrossedOutInRed() {
    // With no red in the plain symbol, the red found in the other one can only come from what was
    // added to it.
    QCOMPARE(Count(Load(":/art/sound_on.png"), IsRed), 0);
    QVERIFY(Count(Load(":/art/sound_off.png"), IsRed) >= 10);
  }

  void dialogGlyphsShowOnTheButtonFace_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("green");  // else red
    QTest::addColumn<int>("ratio");   // device pixels to a pixel
    for (const int ratio : {1, 2}) {
      QTest::addRow("ok at %d", ratio) << ":/art/ok.png" << true << ratio;
      QTest::addRow("cancel at %d", ratio) << ":/art/cancel.png" << false << ratio;
    }
  }

  void dialogGlyphsShowOnTheButtonFace() {
    QFETCH(QString, path);
    QFETCH(bool, green);
    QFETCH(int, ratio);
    const QImage strip = PictureForRatio(path, ratio);
    QCOMPARE(strip.devicePixelRatio(), ratio);
    const int bottom = strip.height() - 1;
    // The strip holds two glyphs side by side, and the bottom left pixel of each is olive, its
    // background colour. At ratio 1 these are columns 0 and 18, at ratio 2 columns 0 and 36. The
    // mask takes alpha out of the comparison.
    for (const int left : {0, strip.width() / 2})
      QCOMPARE(strip.pixel(left, bottom) & 0xFFFFFF, kOlive & 0xFFFFFF);

    ButtonGlyph glyph;
    glyph.SetGlyph(strip);
    QCOMPARE(glyph.GlyphCount(), 2);
    QCOMPARE(glyph.GlyphSize(), QSize(18, 18));  // the layout does not change with the screen
    // This face has a spread of 12: low enough to pass the limit of 24 for the disabled picture,
    // yet too high to be counted among its greys below 4.
    const QColor face(212, 208, 200);
    const QPalette palette;
    const QImage up = glyph.StateImage(ButtonState::kUp, face, palette);
    QCOMPARE(up.devicePixelRatio(), ratio);
    QCOMPARE(up.size(), QSize(18, 18) * ratio);
    // This has to hold before the next count means anything: olive itself passes as both red and
    // green, with 128 against 60 + 64, so background left in the picture would be counted as
    // glyph.
    QCOMPARE(Count(up, [](QRgb pixel) { return (pixel & 0xFFFFFF) == (kOlive & 0xFFFFFF); }), 0);
    QVERIFY(Count(up, green ? IsGreen : IsRed) >= 20);
    // The disabled picture shows its outline in grey and white only.
    const QImage disabled = glyph.StateImage(ButtonState::kDisabled, face, palette);
    QCOMPARE(Count(disabled, [](QRgb pixel) { return Spread(pixel) > 24; }), 0);
    // Needed beside the check above, which an empty button face would pass as well.
    QVERIFY(Count(disabled, [](QRgb pixel) { return Spread(pixel) < 4; }) >= 20);
  }

  // The pause and play pictures are pixel art: drawn at twice the size, and in every state of
  // the button, each of their pixels becomes a block of two by two, the embossed disabled look
  // included.
  void pausePicturesAtTwiceTheSizeDoubleEveryPixelOnTheButton_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("pause") << ":/art/pause.png";
    QTest::newRow("play") << ":/art/play.png";
  }

  void pausePicturesAtTwiceTheSizeDoubleEveryPixelOnTheButton() {
    QFETCH(QString, path);
    ButtonGlyph plain;
    plain.SetGlyph(PictureForRatio(path, 1));
    ButtonGlyph dense;
    dense.SetGlyph(PictureForRatio(path, 2));
    QCOMPARE(dense.GlyphSize(), plain.GlyphSize());
    const QColor face(0, 255, 0);
    const QPalette palette;
    for (const ButtonState state : {ButtonState::kUp, ButtonState::kDisabled, ButtonState::kDown}) {
      const QImage doubled = dense.StateImage(state, face, palette);
      // Images of different formats never compare equal, so both sides are brought to RGB32, which
      // also leaves alpha out.
      QCOMPARE(
          doubled.convertToFormat(QImage::Format_RGB32),
          Blown(plain.StateImage(state, face, palette), 2).convertToFormat(QImage::Format_RGB32));
    }
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::ArtworkTest)
#include "artwork_test.moc"
