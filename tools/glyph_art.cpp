// Draws the display's seven-segment digits, its separators and the pause/play
// pictures as PNG files, each also at twice the size, into the folder given as the only
// argument.
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <vector>

#include "art_canvas.h"

namespace {

constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

struct Box {
  int left, top, right, bottom;  // inclusive
};

// Boxes are given in the picture's own pixels, whatever its size.
void Fill(QImage& image, const Box& box, QRgb color) {
  QPainter painter(&image);
  painter.fillRect(QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)), QColor(color));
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

// A plain width x height picture drawn `scale` times as large; its device pixel ratio makes
// a painter on it work in the picture's own pixels.
QImage Blank(int width, int height, QRgb color, int scale) {
  QImage image(width * scale, height * scale, QImage::Format_ARGB32);
  image.fill(color);
  image.setDevicePixelRatio(scale);
  return image;
}

// A picture of boxes in ink on ground.
struct BoxPicture {
  const char* name;
  int width, height;
  QRgb ground, ink;
  std::vector<Box> boxes;
};

QImage Painted(const BoxPicture& picture, int scale) {
  QImage image = Blank(picture.width, picture.height, picture.ground, scale);
  for (const Box& box : picture.boxes) Fill(image, box, picture.ink);
  return image;
}

BoxPicture Digit(int digit) {
  BoxPicture picture{nullptr, 16, 25, kBlack, kGreen, {}};
  for (int s = 0; s < 7; ++s)
    if (kDigitSegments[digit] & (1 << s)) picture.boxes.push_back(kSegments[s]);
  return picture;
}

const BoxPicture kBoxPictures[] = {
    {"separator0.png", 4, 25, kBlack, kGreen, {{1, 7, 2, 8}, {1, 16, 2, 17}}},    // colon
    {"separator1.png", 4, 25, kBlack, kGreen, {{1, 22, 2, 23}}},                  // full stop
    {"separator2.png", 4, 25, kBlack, kGreen, {{1, 21, 2, 22}, {1, 23, 1, 24}}},  // comma
    // Button pictures: black symbols on olive, the colour a glyph treats as transparent (its
    // bottom-left pixel).
    {"pause.png", 12, 15, art::kOlive, kBlack, {{2, 1, 4, 13}, {7, 1, 9, 13}}},
};

QImage Play(int scale) {
  QImage image = Blank(10, 15, art::kOlive, scale);
  for (int y = 0; y < 15; ++y) {
    const int reach = 7 - (y < 7 ? 7 - y : y - 7);  // widest at the middle row
    Fill(image, {1, y, 1 + reach, y}, kBlack);
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  for (int digit = 0; digit < 10; ++digit) {
    ok &= art::SaveBothSizes(folder, QString("digit%1.png").arg(digit),
                             [digit](int scale) { return Painted(Digit(digit), scale); });
  }
  for (const BoxPicture& picture : kBoxPictures) {
    ok &= art::SaveBothSizes(folder, picture.name,
                             [&picture](int scale) { return Painted(picture, scale); });
  }
  ok &= art::SaveBothSizes(folder, "play.png", Play);
  return ok ? 0 : 1;
}
