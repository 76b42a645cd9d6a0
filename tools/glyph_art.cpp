// Draws the display's seven-segment digits, its separators and the pause/play
// pictures as PNG files into the folder given as the only argument.
#include <QImage>
#include <QString>

#include <array>

#include "art_canvas.h"

namespace {

constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

struct Box {
  int left, top, right, bottom;  // inclusive
};

void Fill(QImage& image, const Box& box, QRgb colour) {
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) image.setPixel(x, y, colour);
}

// Segments a..g of a 16 x 25 cell: top, upper right, lower right, bottom, lower left,
// upper left, middle.
constexpr std::array<Box, 7> kSegments = {{
    {3, 1, 12, 2},
    {13, 3, 14, 10},
    {13, 14, 14, 21},
    {3, 22, 12, 23},
    {1, 14, 2, 21},
    {1, 3, 2, 10},
    {3, 11, 12, 12},
}};

// Lit segments per digit, bit 0 = segment a.
constexpr std::array<int, 10> kDigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                0x6D, 0x7D, 0x07, 0x7F, 0x6F};

QImage Blank(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool ok = true;

  for (int digit = 0; digit < 10; ++digit) {
    QImage image = Blank(16, 25, kBlack);
    for (int s = 0; s < 7; ++s)
      if (kDigitSegments[digit] & (1 << s)) Fill(image, kSegments[s], kGreen);
    ok &= art::Save(image, folder, QString("digit%1.png").arg(digit));
  }

  QImage colon = Blank(4, 25, kBlack);
  Fill(colon, {1, 7, 2, 8}, kGreen);
  Fill(colon, {1, 16, 2, 17}, kGreen);
  ok &= art::Save(colon, folder, "separator0.png");

  QImage stop = Blank(4, 25, kBlack);
  Fill(stop, {1, 22, 2, 23}, kGreen);
  ok &= art::Save(stop, folder, "separator1.png");

  QImage comma = Blank(4, 25, kBlack);
  Fill(comma, {1, 21, 2, 22}, kGreen);
  Fill(comma, {1, 23, 1, 24}, kGreen);
  ok &= art::Save(comma, folder, "separator2.png");

  // Button pictures: black symbols on olive, the colour a glyph treats as transparent
  // (its bottom-left pixel).
  QImage pause = Blank(12, 15, art::kOlive);
  Fill(pause, {2, 1, 4, 13}, kBlack);
  Fill(pause, {7, 1, 9, 13}, kBlack);
  ok &= art::Save(pause, folder, "pause.png");

  QImage play = Blank(10, 15, art::kOlive);
  for (int y = 0; y < 15; ++y) {
    const int reach = 7 - (y < 7 ? 7 - y : y - 7);  // widest at the middle row
    Fill(play, {1, y, 1 + reach, y}, kBlack);
  }
  ok &= art::Save(play, folder, "play.png");
  return ok ? 0 : 1;
}
