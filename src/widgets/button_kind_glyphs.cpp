#include "widgets/button_kind_glyphs.h"

#include <QPainter>
#include <QPolygon>
#include <array>

namespace kronvik {
namespace {

constexpr int kGlyphWidth = 18;
constexpr int kGlyphHeight = 18;
constexpr int kAllGlyphHeight = 19;

// Colours of the 16-colour set.
const QColor kOlive(128, 128, 0);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kYellow(255, 255, 0);

// The colours a symbol is drawn in. A disabled symbol draws lines in one ink and leaves
// filled areas transparent, so that only outlines remain.
struct Inks {
  QColor main;
  QColor accent;
  QColor fill;
};

void Stroke(QPainter& painter, const QColor& color, int width) {
  painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
}

void Check(QPainter& painter, const QColor& color, int dx) {
  Stroke(painter, color, 2);
  painter.drawPolyline(QPolygon({QPoint(3 + dx, 9), QPoint(6 + dx, 12), QPoint(13 + dx, 5)}));
}

// Two diagonals in the current pen, inset from the glyph's edges.
void Cross(QPainter& painter, int inset) {
  painter.drawLine(inset, inset, 17 - inset, 17 - inset);
  painter.drawLine(17 - inset, inset, inset, 17 - inset);
}

void DrawOk(QPainter& painter, const Inks& inks) { Check(painter, inks.main, 0); }

void DrawCancel(QPainter& painter, const Inks& inks) {
  Stroke(painter, inks.main, 2);
  Cross(painter, 4);
}

void DrawHelp(QPainter& painter, const Inks& inks) {
  Stroke(painter, inks.main, 2);
  painter.drawPolyline(QPolygon({QPoint(5, 6), QPoint(6, 4), QPoint(8, 3), QPoint(11, 3),
                                 QPoint(13, 5), QPoint(13, 7), QPoint(9, 10), QPoint(9, 12)}));
  painter.fillRect(8, 14, 2, 2, inks.main);
}

void DrawNo(QPainter& painter, const Inks& inks) {
  Stroke(painter, inks.main, 2);
  painter.drawEllipse(3, 3, 11, 11);
  painter.drawLine(5, 12, 12, 5);
}

void DrawClose(QPainter& painter, const Inks& inks) {
  Stroke(painter, inks.main, 1);
  painter.drawRect(4, 2, 10, 14);
  painter.setBrush(inks.fill);
  painter.drawPolygon(QPolygon({QPoint(4, 2), QPoint(9, 4), QPoint(9, 16), QPoint(4, 16)}));
  painter.fillRect(7, 9, 1, 2, inks.accent);
}

void DrawAbort(QPainter& painter, const Inks& inks) {
  painter.setPen(inks.main);
  painter.setBrush(inks.fill);
  painter.drawEllipse(2, 2, 13, 13);
  Stroke(painter, inks.accent, 2);
  Cross(painter, 6);
}

void DrawRetry(QPainter& painter, const Inks& inks) {
  Stroke(painter, inks.main, 2);
  painter.drawArc(3, 3, 11, 11, 90 * 16, 270 * 16);
  painter.setPen(inks.main);
  painter.setBrush(inks.main);
  painter.drawPolygon(QPolygon({QPoint(8, 0), QPoint(12, 3), QPoint(8, 6)}));
}

void DrawIgnore(QPainter& painter, const Inks& inks) {
  Stroke(painter, inks.accent, 2);
  painter.drawLine(8, 8, 8, 15);
  Stroke(painter, inks.main, 2);
  painter.drawArc(2, 4, 13, 14, 20 * 16, 140 * 16);
  painter.setBrush(inks.main);
  painter.drawPolygon(QPolygon({QPoint(12, 6), QPoint(16, 8), QPoint(13, 11)}));
}

void DrawAll(QPainter& painter, const Inks& inks) {
  Check(painter, inks.accent, -1);
  painter.translate(0, 3);
  Check(painter, inks.main, 2);
}

using SymbolPainter = void (*)(QPainter&, const Inks&);

struct KindArt {
  SymbolPainter draw;
  Inks inks;
};

// Rows in ButtonKind order; kCustom has no bitmap.
const std::array<KindArt, kButtonKindCount> kKindArts = {{
    {nullptr, {}},
    {DrawOk, {kGreen, kGreen, kGreen}},     // BBCOK
    {DrawCancel, {kRed, kRed, kRed}},       // BBCCANCEL
    {DrawHelp, {kNavy, kNavy, kNavy}},      // BBCHELP
    {DrawOk, {kGreen, kGreen, kGreen}},     // BBCYES
    {DrawNo, {kRed, kRed, kRed}},           // BBCNO
    {DrawClose, {kBlack, kYellow, kTeal}},  // BBCCLOSE
    {DrawAbort, {kMaroon, kWhite, kRed}},   // BBCABORT
    {DrawRetry, {kGreen, kGreen, kGreen}},  // BBCRETRY
    {DrawIgnore, {kNavy, kMaroon, kNavy}},  // BBCIGNORE
    {DrawAll, {kGreen, kYellow, kGreen}},   // BBCALL
}};

QImage DrawKindBitmap(ButtonKind kind) {
  const KindArt& art = kKindArts[static_cast<size_t>(kind)];
  const int height = kind == ButtonKind::kAll ? kAllGlyphHeight : kGlyphHeight;
  QImage bitmap(2 * kGlyphWidth, height, QImage::Format_RGB32);
  bitmap.fill(kOlive);
  QPainter painter(&bitmap);
  art.draw(painter, art.inks);
  // The disabled glyph: the symbol in grey over a white copy one pixel right and down.
  painter.resetTransform();
  painter.translate(kGlyphWidth + 1, 1);
  art.draw(painter, {kWhite, kWhite, kOlive});
  painter.resetTransform();
  painter.translate(kGlyphWidth, 0);
  art.draw(painter, {kGrey, kGrey, kOlive});
  return bitmap;
}

}  // namespace

const QImage& ButtonKindGlyph(ButtonKind kind) {
  // One table for the process, filled on first use and freed at exit.
  static std::array<QImage, kButtonKindCount> table;
  QImage& bitmap = table[static_cast<size_t>(kind)];
  if (bitmap.isNull()) bitmap = DrawKindBitmap(kind);
  return bitmap;
}

}  // namespace kronvik
