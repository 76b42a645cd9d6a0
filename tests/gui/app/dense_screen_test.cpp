#include <QLabel>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "app/stopwatch_window.h"
#include "stopwatch_window_rig.h"
#include "ui/about_dialog.h"
#include "ui/window_face.h"
#include "widgets/color_button.h"
#include "widgets/picture_for_ratio.h"
#include "widgets/stretched_image.h"

namespace kronvik {
namespace {

QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// How sharp the edges of the dial's long ticks at 12, 3, 6 and 9 o'clock are: the steepest
// step between neighbouring device pixels across each tick, in parts of the contrast there,
// averaged. A picture stretched up spreads each step over more pixels. `scale` is device
// pixels to a pixel of the dial at normal size.
double TickSharpness(const QImage& dial, int scale) {
  // Each tick's middle and the way across it, at normal size.
  struct Crossing {
    QPointF middle;
    QPointF across;
  };
  const Crossing crossings[] = {
      {{112.5, 22}, {1, 0}}, {{203, 112.5}, {0, 1}}, {{112.5, 203}, {1, 0}}, {{22, 112.5}, {0, 1}}};
  constexpr int kReach = 8;  // pixels either side of the tick's middle
  double sum = 0;
  for (const Crossing& crossing : crossings) {
    QList<int> profile;
    for (int step = -kReach * scale; step <= kReach * scale; ++step) {
      const QPointF at = crossing.middle * scale + crossing.across * step;
      profile.append(qGray(dial.pixel(at.toPoint())));
    }
    const auto [darkest, lightest] = std::minmax_element(profile.begin(), profile.end());
    int steepest = 0;
    for (qsizetype i = 1; i < profile.size(); ++i)
      steepest = std::max(steepest, std::abs(profile[i] - profile[i - 1]));
    sum += double(steepest) / std::max(1, *lightest - *darkest);
  }
  return sum / std::size(crossings);
}

}  // namespace

// The program on a screen with two device pixels to a pixel each way, as on a 4K laptop: its
// pictures come from their drawings at twice the size and keep their size in the layout.
class DenseScreenTest : public QObject, private StopwatchWindowRig {
  Q_OBJECT

 public:
  static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(qApp->devicePixelRatio(), 2);
  }

  void init() { Make(); }
  void cleanup() { m_app.reset(); }

  void theDialFillsTheWindowsDevicePixelsFromItsLargerDrawing() {
    StretchedImage* dial = m_window->Face().DefaultDial();
    QCOMPARE(dial->size(), QSize(224, 224));
    const QImage shown = dial->grab().toImage();
    QCOMPARE(shown.size(), QSize(448, 448));
    QImage expected = PictureForRatio(":/art/dial.png", 2)
                          .scaled(448, 448, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    expected.setDevicePixelRatio(2);
    QCOMPARE(Opaque(shown), Opaque(expected));
  }

  // At double size the dial comes from a drawing with enough pixels, not a smaller one
  // stretched up.
  void theDialsTicksAreAsSharpAtDoubleSizeAsAtNormalSize() {
    StretchedImage* dial = m_window->Face().DefaultDial();
    const double normal = TickSharpness(dial->grab().toImage(), 2);
    m_window->ToggleZoom();
    const QImage doubled = dial->grab().toImage();
    QCOMPARE(doubled.size(), QSize(896, 896));
    const double sharpness = TickSharpness(doubled, 4);
    QVERIFY2(
        sharpness >= 0.9 * normal,
        qPrintable(QString("%1 at double size, %2 at normal size").arg(sharpness).arg(normal)));
  }

  void pictureButtonsShowTheLargerDrawingsAtThePicturesOwnSize_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("menu") << "MenuButton"
                          << ":/art/menu.png" << QSize(14, 12);
    QTest::newRow("minimize") << "MinimizeButton"
                              << ":/art/minimize.png" << QSize(9, 9);
  }

  void pictureButtonsShowTheLargerDrawingsAtThePicturesOwnSize() {
    QFETCH(QString, button);
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const auto* tool = m_window->findChild<QToolButton*>(button);
    QCOMPARE(tool->iconSize(), size);
    const QPixmap shown = tool->icon().pixmap(size, 2.0);
    QCOMPARE(shown.size(), size * 2);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
             PictureForRatio(path, 2).convertToFormat(QImage::Format_ARGB32));
  }

  // A screen at 1.5 also takes the larger drawing, at the picture's own size.
  void aFractionalRatioTakesTheLargerDrawingAtThePicturesOwnSize() {
    const QImage plain = PictureForRatio(":/art/menu.png", 1);
    const QImage dense = PictureForRatio(":/art/menu.png", 1.5);
    QCOMPARE(dense.size(), plain.size() * 2);
    QCOMPARE(dense.deviceIndependentSize(), QSizeF(plain.size()));
  }

  void thePauseGlyphsAreTheLargerDrawingsAtTheirOwnSize() {
    const StopwatchControls& w = m_window->Widgets();
    QCOMPARE(w.pause_button->Glyph(), w.pause_glyph);
    for (const QImage* glyph : {&w.pause_glyph, &w.play_glyph}) {
      QCOMPARE(glyph->devicePixelRatio(), 2);
      QCOMPARE(glyph->deviceIndependentSize().height(), 15);
    }
  }

  void theAboutPictureIsTheLargerDrawingAtItsOwnSize() {
    const AboutDialog about(
        {"2.6", "", "", ""}, QIcon(), [](const QUrl&) {}, nullptr);
    const QPixmap shown = about.findChild<QLabel*>("PictureImage")->pixmap();
    QCOMPARE(shown.devicePixelRatio(), 2);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(173, 105));
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::DenseScreenTest)
#include "dense_screen_test.moc"
