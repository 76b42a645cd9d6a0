/*
 * Tests the color button at three depths: the pure layout arithmetic, the glyph images made for a
 * button state, and the whole widget grabbed as an image or fed with mouse events. The drawing
 * tests paint with colors that differ from one another, then look for a color's bounding box, so a
 * wrong offset, ring or replaced color shows up as a wrong rectangle or pixel. Olive is the glyph
 * background that has to give way to the face color.
 */
#include <QSignalSpy>
#include <QTest>

#include "widgets/button_kind_glyphs.h"
#include "widgets/color_button.h"
#include "widgets/color_value.h"

namespace kronvik {
namespace {

// Red sits in the lowest byte and green in the next one, so 0x0000FFFF is red plus green, which is
// yellow. ToQColor turns such a value into the QColor to compare with.
constexpr uint32_t kLime = 0x0000FF00;
constexpr uint32_t kRed = 0x000000FF;
constexpr uint32_t kYellow = 0x0000FFFF;
const QColor kOlive(128, 128, 0);

// Distinct system colours, so each drawn part can be told apart.
QPalette TestPalette() {
  QPalette palette;
  palette.setColor(QPalette::Midlight, QColor(230, 230, 230));
  palette.setColor(QPalette::Light, QColor(250, 250, 250));
  palette.setColor(QPalette::Dark, QColor(100, 100, 100));
  palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
  palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
  return palette;
}

// A glyph of width by height on olive with a blue block at (x, y) of the given size.
QImage BlockGlyph(int width, int height, QRect block, QColor ink = Qt::blue) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kOlive);
  // QRect's bottom and right are the last row and column inside it, hence the <=. For an empty
  // QRect() they are -1, so no block is drawn and the glyph stays plain olive.
  for (int y = block.top(); y <= block.bottom(); ++y) {
    for (int x = block.left(); x <= block.right(); ++x) image.setPixelColor(x, y, ink);
  }
  return image;
}

QImage Grab(QWidget& widget) {
  // The grab needs no visible window. The fixed format without transparency lets pixels be
  // compared directly with opaque colors.
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Bounding box of the pixels of one colour.
QRect Find(const QImage& image, QColor color) {
  // Uniting with a null rectangle gives the other one, so the first hit starts the box. Without a
  // hit the box stays null, with left and top at 0.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == color) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

}  // namespace

class BitBtnWithColorTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutPlacesGlyphAndCaption() {
    using enum GlyphPosition;
    struct Case {
      const char* name;
      BoxSize area, glyph, text;
      GlyphPosition layout;
      int margin, spacing;
      GlyphAndCaptionPlaces expected;
    };
    // A margin of -1 centres glyph, spacing and caption as one block. For "left" that is 16 + 4 +
    // 30 = 50, so the glyph starts at (100 - 50) / 2 = 25 and the text at 25 + 16 + 4 = 45. With
    // the spacing at -1 too, the free 100 - 46 = 54 pixels are split in three parts of 18. With
    // margin 5, the caption is centred in the 79 pixels right of the glyph: 5 + 16 + 49 / 2 = 45.
    const Case cases[] = {
        {"caption only: no spacing, centred",
         {100, 30},
         {0, 0},
         {40, 14},
         kLeft,
         -1,
         4,
         {30, 15, 30, 8}},
        {"glyph only: centred", {13, 19}, {9, 13}, {0, 0}, kLeft, -1, 4, {2, 3, 11, 10}},
        {"left", {100, 30}, {16, 16}, {30, 12}, kLeft, -1, 4, {25, 7, 45, 9}},
        {"right", {100, 30}, {16, 16}, {30, 12}, kRight, -1, 4, {59, 7, 25, 9}},
        {"top", {60, 60}, {16, 16}, {30, 12}, kTop, -1, 4, {22, 14, 15, 34}},
        {"bottom", {60, 60}, {16, 16}, {30, 12}, kBottom, -1, 4, {22, 30, 15, 14}},
        {"margin and spacing computed",
         {100, 30},
         {16, 16},
         {30, 12},
         kLeft,
         -1,
         -1,
         {18, 7, 52, 9}},
        {"spacing computed", {100, 30}, {16, 16}, {30, 12}, kLeft, 5, -1, {5, 7, 45, 9}},
        {"fixed margin", {100, 30}, {16, 16}, {30, 12}, kLeft, 2, 4, {2, 7, 22, 9}},
        {"glyph wider than area truncates toward zero",
         {10, 10},
         {16, 16},
         {0, 0},
         kLeft,
         -1,
         4,
         {-2, -2, 14, 5}},
    };
    // The centred values fit (area - size + 1) / 2 in whole numbers: an empty caption in a height
    // of 19 lands at 10, and a glyph of 16 in 10 gives -5 / 2 = -2, where rounding down would give
    // -3.
    for (const Case& c : cases) {
      const GlyphAndCaptionPlaces p =
          PlaceGlyphAndCaption(c.area, c.glyph, c.text, c.layout, c.margin, c.spacing);
      const auto got = QList<int>{p.glyph_x, p.glyph_y, p.text_x, p.text_y};
      const auto want =
          QList<int>{c.expected.glyph_x, c.expected.glyph_y, c.expected.text_x, c.expected.text_y};
      // Failing by hand puts the case's name and all four numbers in the message, which a plain
      // comparison inside the loop would not do.
      if (got != want) {
        QFAIL(qPrintable(QString("%1: got %2 %3 %4 %5")
                             .arg(c.name)
                             .arg(got[0])
                             .arg(got[1])
                             .arg(got[2])
                             .arg(got[3])));
      }
    }
  }

  void glyphOnlyButtonIsCentredAndMovesWhenPressed() {
    ColorButton button;  // the pause button's shape
    button.setPalette(TestPalette());
    button.resize(19, 25);
    // The block leaves the glyph's last row olive, so the blue box is 12 high although the glyph
    // is 13 high and is centred by that height.
    button.SetGlyph(BlockGlyph(9, 13, QRect(0, 0, 9, 12)));
    // The place agrees with the layout case "glyph only", which puts this glyph at (2, 3) in 13 by
    // 19: that area set in by 3 pixels on each side of the 19 by 25 button gives (5, 6).
    QCOMPARE(Find(Grab(button), Qt::blue), QRect(5, 6, 9, 12));
    button.setDown(true);
    QCOMPARE(Find(Grab(button), Qt::blue), QRect(6, 7, 9, 12));
  }

  void numGlyphsFollowsBitmapShape() {
    struct Case {
      QSize bitmap;
      int before, after;
    };
    // A width that is a whole multiple of the height sets the count: 72 / 18 = 4. Five pictures
    // are more than a button can have, so 90 by 18 counts as one. 30 by 18 is no multiple and
    // leaves the count at 3.
    const Case cases[] = {
        {{72, 18}, 1, 4}, {{90, 18}, 2, 1}, {{30, 18}, 3, 3}, {{36, 18}, 1, 2}, {{18, 18}, 3, 1}};
    for (const Case& c : cases) {
      ColorButton button;
      button.SetGlyphCount(c.before);
      button.SetGlyph(BlockGlyph(c.bitmap.width(), c.bitmap.height(), QRect()));
      QCOMPARE(button.GlyphCount(), c.after);
    }
    ColorButton button;
    button.SetGlyphCount(7);
    QCOMPARE(button.GlyphCount(), 4);
    // Too high a count is cut to 4, while 0 is ignored and leaves the 4 in place.
    button.SetGlyphCount(0);
    QCOMPARE(button.GlyphCount(), 4);
  }

  void marginBelowMinusOneIsIgnored() {
    ColorButton button;
    QCOMPARE(button.Margin(), -1);
    QCOMPARE(button.Spacing(), 4);
    button.SetMargin(5);
    button.SetMargin(-2);
    QCOMPARE(button.Margin(), 5);
    // -1 must still be accepted after a fixed margin, since it is the value that asks for
    // centring.
    button.SetMargin(-1);
    QCOMPARE(button.Margin(), -1);
  }

  void kindPresetsAndFallBackToCustom() {
    for (int k = 1; k < kButtonKindCount; ++k) {
      const auto kind = static_cast<ButtonKind>(k);
      const QImage& bitmap = ButtonKindGlyph(kind);
      QCOMPARE(bitmap.size(), QSize(36, kind == ButtonKind::kAll ? 19 : 18));
      QCOMPARE(bitmap.pixelColor(0, bitmap.height() - 1), kOlive);
      // A symbol in each glyph, the disabled one only in white and grey.
      int normal = 0;
      for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
          const QColor pixel = bitmap.pixelColor(x, y);
          if (pixel == kOlive) continue;
          // The picture holds two glyphs of 18 columns, the normal one on the left and the
          // disabled one on the right.
          if (x < 18) {
            ++normal;
          } else {
            QVERIFY(pixel == Qt::white || pixel == QColor(128, 128, 128));
          }
        }
      }
      QVERIFY(normal > 0);
      // This also proves that the disabled glyph has grey in it: with none, the box would be null
      // and its left 0.
      QVERIFY(Find(bitmap, QColor(128, 128, 128)).left() >= 18);
    }

    ColorButton ok;
    ok.SetKind(ButtonKind::kOk);
    QCOMPARE(ok.Kind(), ButtonKind::kOk);
    QVERIFY(ok.IsDefault());
    QVERIFY(!ok.Cancel());
    QCOMPARE(ok.GetModalResult(), ModalResult::kOk);
    QCOMPARE(ok.text(), QString("OK"));
    QCOMPARE(ok.GlyphCount(), 2);
    ok.SetColor(ok.Color());  // unchanged colour: still the preset
    QCOMPARE(ok.Kind(), ButtonKind::kOk);
    ok.SetColor(kLime);
    QCOMPARE(ok.Kind(), ButtonKind::kCustom);

    ColorButton all;
    all.SetKind(ButtonKind::kAll);
    QCOMPARE(all.GlyphCount(), 2);  // 36 by 19 is no multiple; the preset count stays
    // Setting a glyph makes the button custom even when it is the very picture it already shows,
    // unlike an equal color.
    all.SetGlyph(all.Glyph());
    QCOMPARE(all.Kind(), ButtonKind::kCustom);

    ColorButton no;
    no.SetKind(ButtonKind::kNo);
    no.SetCancel(false);
    QCOMPARE(no.Kind(), ButtonKind::kCustom);
    // The kind had fallen back to custom, so this is a real change and brings back the cancel flag
    // cleared above.
    no.SetKind(ButtonKind::kNo);  // applies the preset again
    QVERIFY(no.Cancel());
    QCOMPARE(no.Kind(), ButtonKind::kNo);
  }

  void faceIsPaintedInItsColor() {
    for (uint32_t value : {kLime, kRed, kYellow}) {
      const QColor face = ToQColor(value);
      ColorButton button;
      button.setPalette(TestPalette());
      button.resize(75, 25);
      button.SetColor(value);
      QImage up = Grab(button);
      QCOMPARE(up.pixelColor(0, 0), QColor(230, 230, 230));  // raised edge, outer ring
      QCOMPARE(up.pixelColor(1, 1), QColor(250, 250, 250));  // inner ring
      QCOMPARE(up.pixelColor(74, 24), QColor(10, 10, 10));
      QCOMPARE(up.pixelColor(73, 23), QColor(100, 100, 100));
      // Two rings of edge leave 75 - 4 = 71 by 25 - 4 = 21 pixels of face. The pressed button has
      // a border of one pixel, hence 73 by 23 from (1, 1) below.
      QCOMPARE(Find(up, face), QRect(2, 2, 71, 21));

      button.setDown(true);
      QImage down = Grab(button);
      QCOMPARE(down.pixelColor(0, 0), QColor(100, 100, 100));  // shadow border
      QCOMPARE(down.pixelColor(74, 24), QColor(100, 100, 100));
      QCOMPARE(Find(down, face), QRect(1, 1, 73, 23));
    }
  }

  void newColorRebuildsGlyphImages() {
    ColorButton button;
    button.resize(40, 30);
    button.SetGlyph(BlockGlyph(18, 18, QRect(6, 6, 6, 6), Qt::black));
    button.SetColor(kLime);
    const QRect ink = Find(Grab(button), Qt::black);
    QCOMPARE(ink.size(), QSize(6, 6));
    // The block starts at (6, 6) in the glyph, so three pixels up and left is glyph pixel (3, 3),
    // still inside the glyph but olive in the source.
    const QPoint olive_pixel = ink.topLeft() - QPoint(3, 3);  // glyph background
    QCOMPARE(Grab(button).pixelColor(olive_pixel), ToQColor(kLime));
    // The button has already been painted in lime here, so glyph images kept from that painting
    // would still show lime at this pixel.
    button.SetColor(kRed);
    QCOMPARE(Grab(button).pixelColor(olive_pixel), ToQColor(kRed));
  }

  void disabledGlyphIsEmbossedOrRecolored() {
    const QPalette palette = TestPalette();
    const QColor face(0, 255, 0);
    ButtonGlyph single;
    single.SetGlyph(BlockGlyph(10, 10, QRect(2, 2, 3, 3)));
    const QImage emboss = single.StateImage(ButtonState::kDisabled, face, palette);
    // The dark block covers 2 to 4 both ways. The light one lies a pixel further down and right,
    // so (5, 5) is its corner that the dark one leaves free.
    QCOMPARE(Find(emboss, palette.color(QPalette::Dark)), QRect(2, 2, 3, 3));
    QCOMPARE(emboss.pixelColor(5, 5), palette.color(QPalette::Light));
    QCOMPARE(emboss.pixelColor(0, 0), face);
    // One picture: the down state shows it unchanged.
    QCOMPARE(Find(single.StateImage(ButtonState::kDown, face, palette), Qt::blue),
             QRect(2, 2, 3, 3));

    // Two pictures: the second one with white and grey taking the system colours.
    QImage pair = BlockGlyph(20, 10, QRect(12, 2, 2, 2), Qt::white);
    // The second picture begins at column 10, so what is set at x = 15 and 16 appears at 5 and 6
    // in the state image, and the white block at 12 appears at 2.
    pair.setPixelColor(15, 5, QColor(128, 128, 128));
    pair.setPixelColor(16, 5, Qt::red);
    ButtonGlyph twin;
    twin.SetGlyph(pair);
    QCOMPARE(twin.GlyphCount(), 2);
    const QImage disabled = twin.StateImage(ButtonState::kDisabled, face, palette);
    QCOMPARE(Find(disabled, palette.color(QPalette::Light)), QRect(2, 2, 2, 2));
    QCOMPARE(disabled.pixelColor(5, 5), palette.color(QPalette::Dark));
    // Only white, grey and the background are replaced; other colors of the second picture stay.
    QCOMPARE(disabled.pixelColor(6, 5), QColor(Qt::red));
    QCOMPARE(disabled.pixelColor(0, 0), face);
  }

  void everyMouseButtonActsOnPress() {
    ColorButton button;
    QSignalSpy down(&button, &ColorButton::MouseDown);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    QTest::mousePress(&button, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 6));
    QCOMPARE(down.count(), 1);
    QCOMPARE(down[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    QCOMPARE(down[0][2].toPoint(), QPoint(5, 6));
    QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(5, 6));
    QCOMPARE(down.count(), 1);
    // Right and middle presses are reported through MouseDown alone; a click still takes the left
    // button.
    QCOMPARE(clicked.count(), 0);

    QTest::mousePress(&button, Qt::MiddleButton, {}, QPoint(5, 6));
    QCOMPARE(down.count(), 2);

    // A fast left pair: the second click counts as a press as well.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 6));
    // Qt delivers the second press of a fast pair as a double click event in place of a press, so
    // the event is sent by itself here. The release below must then complete a second click.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 6), button.mapToGlobal(QPointF(5, 6)),
                    Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&button, &dbl);
    QCOMPARE(down.count(), 4);
    QVERIFY(button.isDown());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 6));
    QCOMPARE(clicked.count(), 2);
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::BitBtnWithColorTest)
#include "color_button_test.moc"
