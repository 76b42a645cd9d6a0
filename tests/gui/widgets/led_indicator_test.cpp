/*
 * Compares the LED's painting with pictures written as letters, then checks how its value drives a
 * linked label and the Changed signal. For the painting, a letter is turned into a color by way of
 * the LED's kind, and one widget is taken through the kinds, shapes and values with a grab after
 * each step. The remaining tests each use an LED of their own and follow the order of calls: texts
 * may be set before a label is linked, the label may go before the LED, and a mouse click reports
 * itself but leaves the value alone.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <memory>

#include "widgets/led_indicator.h"

namespace kronvik {
namespace {

using Picture = std::array<const char*, 16>;

// The pictures as written in the design tables; '.' leaves the background.
constexpr Picture kCircleOff = {
    ".....GGGGGG.....", "...GGKKKKKKGG...", "..GKKKKKKKKKKE..", ".GKKKKKKKKKKKKE.",
    ".GKKKCCCKKKKKKE.", "GKKKCCKKKKKKKKKE", "GKKKCKKKKKKKKKKE", "GKKKCKKKKKKKKKKE",
    "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE", ".GKKKKKKKKKKKKE.",
    ".GKKKKKKKKKKKKE.", "..EKKKKKKKKKKE..", "...EEKKKKKKEE...", ".....EEEEEE.....",
};
// Here C fills most of the face and H and S form the gleam. The unlit pictures use C only for a
// small spot, so they too differ from kind to kind.
constexpr Picture kCircleOn = {
    ".....GGGGGG.....", "...GGKCCCCCGG...", "..GKCCHHHCCCCE..", ".GKCHHHCCCCCCCE.",
    ".GCHSSSCCCCCCCE.", "GKCHSSCCCCCCCCKE", "GCHHSCCCCCCCCCKE", "GCHCCCCCCCCCCCKE",
    "GCHCCCCCCCCCCCKE", "GCCCCCCCCCCCCKKE", "GCCCCCCCCCCCCKKE", ".GCCCCCCCCCCKKE.",
    ".GCCCCCCCCCKKKE.", "..ECCCCCCKKKKE..", "...EEKKKKKKEE...", ".....EEEEEE.....",
};
// The rectangle takes rows 3 to 12 at full width; the three rows above and below it must keep the
// background.
constexpr Picture kRectangleOff = {
    "................", "................", "................", "GGGGGGGGGGGGGGGG",
    "GKKKKKKKKKKKKKKE", "GKCCCCKKKKKKKKKE", "GKCCKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE",
    "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE", "GKKKKKKKKKKKKKKE",
    "GEEEEEEEEEEEEEEE", "................", "................", "................",
};
constexpr Picture kRectangleOn = {
    "................", "................", "................", "GGGGGGGGGGGGGGGG",
    "GCCCCCCCCCCCCCCE", "GCHHHHHHHHHHHCKE", "GCHSHHCCCCCCCCKE", "GCHHHCCCCCCCCCKE",
    "GCHHCCCCCCCCCCKE", "GCHCCCCCCCCCCCKE", "GCCCCCCCCCCCCCKE", "GCKKKKKKKKKKKKKE",
    "GEEEEEEEEEEEEEEE", "................", "................", "................",
};

struct KindColors {
  LedColor kind;
  QRgb color;      // C
  QRgb highlight;  // H
};

// C and H are not always what the name suggests: the cyan kind is filled with the half bright (0,
// 128, 128) and keeps full cyan for its highlight, and the white kind is built from two greys.
constexpr std::array<KindColors, 7> kKinds = {{
    {LedColor::kRed, qRgb(255, 0, 0), qRgb(255, 0, 255)},
    {LedColor::kGreen, qRgb(0, 255, 0), qRgb(255, 255, 0)},
    {LedColor::kYellow, qRgb(255, 255, 0), qRgb(255, 255, 255)},
    {LedColor::kCyan, qRgb(0, 128, 128), qRgb(0, 255, 255)},
    {LedColor::kMagenta, qRgb(255, 0, 255), qRgb(255, 255, 255)},
    {LedColor::kBlue, qRgb(0, 0, 255), qRgb(0, 255, 255)},
    {LedColor::kWhite, qRgb(128, 128, 128), qRgb(192, 192, 192)},
}};

// E and S are both white for every kind and differ only in the part of the picture they mark. A
// dot ends in the default branch.
QRgb Expected(char letter, const KindColors& kind, QRgb background) {
  switch (letter) {
    case 'E':
      return qRgb(255, 255, 255);
    case 'G':
      return qRgb(128, 128, 128);
    case 'K':
      return qRgb(0, 0, 0);
    case 'C':
      return kind.color;
    case 'H':
      return kind.highlight;
    case 'S':
      return qRgb(255, 255, 255);
    default:
      return background;
  }
}

}  // namespace

class LedTest : public QObject {
  Q_OBJECT

 private slots:
  void paintsEveryPicturePixelByPixel() {
    struct Case {
      LedShape shape;
      bool value;
      const Picture* picture;
    };
    const Case cases[] = {{LedShape::kCircle, false, &kCircleOff},
                          {LedShape::kCircle, true, &kCircleOn},
                          {LedShape::kRectangle, false, &kRectangleOff},
                          {LedShape::kRectangle, true, &kRectangleOn}};
    // One LED serves all 7 * 4 = 28 combinations, so a setter that fails to take effect leaves the
    // previous look and the comparison fails.
    LedIndicator led;
    // A distinct background shows that entry 0 is left unpainted.
    QPalette palette = led.palette();
    palette.setColor(led.backgroundRole(), QColor(10, 20, 30));
    led.setPalette(palette);
    const QRgb background = qRgb(10, 20, 30);
    QCOMPARE(led.size(), QSize(16, 16));

    for (const KindColors& kind : kKinds) {
      for (const Case& c : cases) {
        led.SetKind(kind.kind);
        led.SetShape(c.shape);
        led.SetValue(c.value);
        const QImage image = led.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(16, 16));
        for (int row = 0; row < 16; ++row) {
          for (int column = 0; column < 16; ++column) {
            // The picture is indexed by row and then column, while image.pixel below takes the
            // column first.
            const char letter = (*c.picture)[row][column];
            const QRgb expected = Expected(letter, kind, background);
            // Both sides carry full alpha, as qRgb and the RGB32 format do, so whole values can be
            // compared; the message masks the alpha off.
            if (image.pixel(column, row) != expected) {
              QFAIL(qPrintable(QString("kind %1 shape %2 value %3: pixel (%4,%5) '%6' is %7, "
                                       "expected %8")
                                   .arg(int(kind.kind))
                                   .arg(int(c.shape))
                                   .arg(c.value)
                                   .arg(column)
                                   .arg(row)
                                   .arg(letter)
                                   .arg(image.pixel(column, row) & 0xFFFFFF, 6, 16, QChar('0'))
                                   .arg(expected & 0xFFFFFF, 6, 16, QChar('0'))));
            }
          }
        }
      }
    }
  }

  void valueKeepsLinkedCaptionAndSignalsOnlyOnChange() {
    LedIndicator led;
    QLabel label("before");
    QSignalSpy changed(&led, &LedIndicator::Changed);
    led.SetLabelOnText("CountDown");
    led.SetLabelOffText("Kronvik");
    QCOMPARE(label.text(), QString("before"));  // no label linked yet

    // Linking writes the text for the current value at once, here the off text, but is no change
    // of value and so sends no signal.
    led.SetLinkedLabel(&label);
    QCOMPARE(label.text(), QString("Kronvik"));
    QCOMPARE(changed.count(), 0);

    led.SetValue(true);
    QCOMPARE(label.text(), QString("CountDown"));
    QCOMPARE(changed.count(), 1);

    // A foreign text makes a needless write visible: had the equal value below set the caption
    // again, this text would be gone.
    label.setText("edited elsewhere");
    led.SetValue(true);  // equal: no caption change, no signal
    QCOMPARE(label.text(), QString("edited elsewhere"));
    QCOMPARE(changed.count(), 1);

    // The text for the other state is only stored now and reaches the label when the value turns
    // to false further down.
    led.SetLabelOffText("Stopwatch");  // not the text in use
    QCOMPARE(label.text(), QString("CountDown"));
    led.SetLabelOnText("Down");  // the text in use
    QCOMPARE(label.text(), QString("Down"));

    led.SetValue(false);
    QCOMPARE(label.text(), QString("Stopwatch"));
    QCOMPARE(changed.count(), 2);
  }

  void linkingToLitLedShowsOnTextAndSurvivesLabelDeletion() {
    LedIndicator led;
    led.SetValue(true);
    led.SetLabelOnText("CountDown");
    auto label = std::make_unique<QLabel>();
    led.SetLinkedLabel(label.get());
    QCOMPARE(label->text(), QString("CountDown"));

    // The label is destroyed while still linked; the LED must notice this by itself, since nobody
    // unlinks it.
    label.reset();
    QCOMPARE(led.LinkedLabel(), nullptr);
    led.SetValue(false);  // must not touch the deleted label
    QVERIFY(!led.Value());
  }

  void clickSignalsWithoutChangingValue() {
    LedIndicator led;
    QSignalSpy clicked(&led, &LedIndicator::clicked);
    QSignalSpy changed(&led, &LedIndicator::Changed);
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(&led, Qt::RightButton, {}, QPoint(8, 8));
    QTest::mousePress(&led, Qt::LeftButton, {}, QPoint(8, 8));
    // (40, 40) lies outside the 16 by 16 LED, so this press and release do not make a click and
    // the count stays at 1.
    QTest::mouseRelease(&led, Qt::LeftButton, {}, QPoint(40, 40));  // released outside
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!led.Value());
    // The LED does not toggle itself; whoever receives clicked decides about the value.
    QCOMPARE(changed.count(), 0);
  }
};

}  // namespace kronvik

// The macro creates the application object before the tests run; Qt widgets cannot be built
// without one.
QTEST_MAIN(kronvik::LedTest)
#include "led_indicator_test.moc"
