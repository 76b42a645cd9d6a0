// Draws the pictures of the small window buttons (sound on and off, menu, minimise) and
// the OK and Cancel glyphs, each also at twice the size, into the folder given as the only
// argument.
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include "art_canvas.h"

namespace {

const QColor kInk{34, 38, 46};
const QColor kGlyphGrey{128, 128, 128};
const QColor kGlyphWhite{255, 255, 255};
constexpr int kGlyphSize = 18;

QPainterPath Stroked(const QPainterPath& line, qreal width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(line).simplified();
}

// A loudspeaker facing right with two sound waves, on a 16 by 16 canvas.
void PaintLoudspeaker(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  QLinearGradient body(0, 2, 0, 14);
  body.setColorAt(0.0, QColor(96, 104, 120));
  body.setColorAt(1.0, kInk);
  painter.setBrush(body);
  painter.drawRect(QRectF(0, 5, 3, 6));
  painter.drawPolygon(QPolygonF({QPointF(3, 5), QPointF(7, 2), QPointF(8, 2), QPointF(8, 14),
                                 QPointF(7, 14), QPointF(3, 11)}));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
  for (const qreal radius : {3.0, 6.0})
    painter.drawArc(QRectF(8 - radius, 8 - radius, 2 * radius, 2 * radius), -45 * 16, 90 * 16);
}

QImage Loudspeaker(bool crossed, int scale) {
  return art::Painted(
      16, 16,
      [crossed](QPainter& painter) {
        PaintLoudspeaker(painter);
        if (!crossed) return;
        // A light seam keeps the stroke apart from the speaker behind it.
        const QLineF stroke(QPointF(1.5, 14.5), QPointF(14.5, 1.5));
        painter.setPen(QPen(QColor(255, 255, 255, 200), 3.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stroke);
        painter.setPen(QPen(QColor(218, 30, 24), 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stroke);
      },
      scale);
}

// Three short lines of a list beside a small down arrow, on whole pixels.
QImage Menu(int scale) {
  return art::Painted(
      14, 12,
      [](QPainter& painter) {
        for (const int top : {1, 5, 9}) painter.fillRect(QRect(0, top, 7, 2), kInk);
        for (int row = 0; row < 3; ++row)
          painter.fillRect(QRect(8 + row, 5 + row, 6 - 2 * row, 1), kInk);
      },
      scale);
}

// A bar at the bottom of a square picture, so the centred picture shows it low.
QImage Minimize(int scale) {
  return art::Painted(
      9, 9, [](QPainter& painter) { painter.fillRect(QRect(0, 6, 9, 3), Qt::black); }, scale);
}

// A glyph strip of two pictures: the symbol in colour with a darker edge, then the
// disabled symbol in grey over a white copy one pixel right and down.
QImage GlyphPair(const QPainterPath& symbol, const QColor& color, int scale) {
  return art::OnOliveKey(art::Painted(
      2 * kGlyphSize, kGlyphSize,
      [&](QPainter& painter) {
        painter.setPen(QPen(color.darker(170), 1.0));
        QLinearGradient shade(0, 0, 0, kGlyphSize);
        shade.setColorAt(0.0, color.lighter(130));
        shade.setColorAt(1.0, color);
        painter.setBrush(shade);
        painter.drawPath(symbol);

        painter.setPen(Qt::NoPen);
        painter.translate(kGlyphSize, 0);
        painter.setBrush(kGlyphWhite);
        painter.drawPath(symbol.translated(1, 1));
        painter.setBrush(kGlyphGrey);
        painter.drawPath(symbol);
      },
      scale));
}

QPainterPath Tick() {
  QPainterPath line(QPointF(3.5, 9.5));
  line.lineTo(QPointF(7.5, 13.5));
  line.lineTo(QPointF(14.5, 4));
  return Stroked(line, 3.2);
}

// A ring crossed from top left to bottom right, the sign for "no".
QPainterPath Prohibited() {
  const QPointF centre(8.5, 8.5);
  QPainterPath outline;
  outline.addEllipse(centre, 6, 6);
  QPainterPath bar(QPointF(4.3, 4.3));
  bar.lineTo(QPointF(12.7, 12.7));
  return Stroked(outline, 2.4).united(Stroked(bar, 2.4)).simplified();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool ok = art::SaveBothSizes(folder, "sound_on.png",
                               [](int scale) { return Loudspeaker(false, scale); });
  ok &= art::SaveBothSizes(folder, "sound_off.png",
                           [](int scale) { return Loudspeaker(true, scale); });
  ok &= art::SaveBothSizes(folder, "menu.png", Menu);
  ok &= art::SaveBothSizes(folder, "minimize.png", Minimize);
  ok &= art::SaveBothSizes(folder, "ok.png",
                           [](int scale) { return GlyphPair(Tick(), QColor(30, 150, 40), scale); });
  ok &= art::SaveBothSizes(folder, "cancel.png", [](int scale) {
    return GlyphPair(Prohibited(), QColor(210, 32, 26), scale);
  });
  return ok ? 0 : 1;
}
