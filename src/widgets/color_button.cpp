/*
 * Paints a push button in a colour of its own and reports each mouse press as it arrives. Setters
 * that change the look store a value and ask for a repaint; paintEvent then draws edge, face and
 * content from that state. A kind is a preset for several fields at once, and reading it checks
 * whether they still match. Focus changes in the application decide which button of a window looks
 * active, and a click can close the window or end its dialog.
 */
#include "widgets/color_button.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "widgets/button_kind_glyphs.h"
#include "widgets/color_value.h"

namespace kronvik {
namespace {

constexpr QSize kDefaultSize(75, 25);

// A 1-pixel outline on the edge pixels of rect.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& color) {
  // drawRect with a one-pixel pen covers one column and one row more than its rectangle, so the
  // size is cut by one: 75 by 25 becomes 74 by 24 and paints columns 0 to 74.
  painter.setPen(color);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

// One ring of a 3-D edge: top and left in light, bottom and right in dark.
void DrawBevel(QPainter& painter, const QRect& rect, const QColor& light, const QColor& dark) {
  // The light lines stop a pixel short, which leaves the top right and bottom left corners to the
  // dark ones.
  painter.setPen(light);
  painter.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
  painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
  painter.setPen(dark);
  painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
  painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
}

// The raised edge of a button: two rings, outer and inner.
void DrawRaisedEdge(QPainter& painter, const QRect& rect, const QPalette& palette) {
  DrawBevel(painter, rect, palette.color(QPalette::Midlight), palette.color(QPalette::Shadow));
  DrawBevel(painter, rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Light),
            palette.color(QPalette::Dark));
}

// The dotted focus rectangle: every other pixel of the outline inverted.
void DrawFocusRect(QPainter& painter, const QRect& rect) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  painter.save();
  // XOR with white inverts a pixel, and a second pass would restore it. So each pixel must be
  // visited once: the side columns leave out the top and bottom rows, and a rectangle one pixel
  // high or wide draws its single line once.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(Qt::white);
  auto dot = [&painter](int x, int y) {
    if ((x + y) % 2 == 0) painter.drawPoint(x, y);
  };
  for (int x = rect.left(); x <= rect.right(); ++x) {
    dot(x, rect.top());
    if (rect.bottom() != rect.top()) dot(x, rect.bottom());
  }
  for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
    dot(rect.left(), y);
    if (rect.right() != rect.left()) dot(rect.right(), y);
  }
  painter.restore();
}

bool IsPushButton(QWidget* widget) {
  return qobject_cast<QPushButton*>(widget) || qobject_cast<ColorButton*>(widget);
}

}  // namespace

ColorButton::ColorButton(QWidget* parent)
    : QAbstractButton(parent), m_color(ToColorValue(palette().color(QPalette::Button))) {
  resize(kDefaultSize);
  // The signal covers the whole application, so OnFocusChanged has to sort out the changes in
  // other windows.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
  connect(this, &QAbstractButton::clicked, this, &ColorButton::OnClicked);
}

void ColorButton::SetColor(uint32_t color) {
  if (color == m_color) return;
  m_color = color;
  // Handing the glyph back drops the state images built on the old colour.
  SetGlyph(QImage(Glyph()));
  update();
}

void ColorButton::SetGlyph(const QImage& bitmap) {
  m_glyph.SetGlyph(bitmap);
  m_glyph_modified = true;
  update();
}

void ColorButton::SetGlyphCount(int count) {
  count = std::min(count, ButtonGlyph::kMaxGlyphs);
  if (count == m_glyph.GlyphCount()) return;
  m_glyph.SetGlyphCount(count);
  update();
}

// Caption and glyph count are not compared, so changing them keeps the kind. Once a read has
// stored kCustom, putting the fields back does not bring the preset back.
ButtonKind ColorButton::Kind() const {
  if (m_kind != ButtonKind::kCustom) {
    const KindPreset& preset = KindPresetOf(m_kind);
    if (m_default != preset.is_default || m_cancel != preset.cancel ||
        m_modal_result != preset.modal_result || m_glyph_modified) {
      m_kind = ButtonKind::kCustom;
    }
  }
  return m_kind;
}

void ColorButton::SetKind(ButtonKind kind) {
  // Compares with Kind(), not m_kind, so a preset that was left can be applied again.
  if (kind == this->Kind()) return;
  if (kind != ButtonKind::kCustom) {
    const KindPreset& preset = KindPresetOf(kind);
    SetDefault(preset.is_default);
    m_cancel = preset.cancel;
    setText(QString::fromUtf8(preset.caption.data(), preset.caption.size()));
    m_modal_result = preset.modal_result;
    // Goes to m_glyph directly, since the button's own SetGlyph would mark the glyph as modified
    // and the next Kind() would read kCustom.
    m_glyph.SetGlyph(ButtonKindGlyph(kind));
    m_glyph.SetGlyphCount(2);
    m_glyph_modified = false;
  }
  m_kind = kind;
  update();
}

void ColorButton::SetGlyphPosition(GlyphPosition layout) {
  if (layout == m_layout) return;
  m_layout = layout;
  update();
}

void ColorButton::SetButtonStyle(ButtonStyle style) {
  if (style == m_style) return;
  m_style = style;
  update();
}

void ColorButton::SetSpacing(int spacing) {
  if (spacing == m_spacing) return;
  m_spacing = spacing;
  update();
}

void ColorButton::SetMargin(int margin) {
  if (margin < -1 || margin == m_margin) return;
  m_margin = margin;
  update();
}

void ColorButton::SetDefault(bool is_default) {
  if (is_default == m_default) return;
  m_default = is_default;
  // The default button looks active while no push button has the focus.
  if (QWidget* focus = QApplication::focusWidget()) OnFocusChanged(focus);
}

void ColorButton::SetCancel(bool cancel) { m_cancel = cancel; }

void ColorButton::SetModalResult(ModalResult result) { m_modal_result = result; }

QSize ColorButton::sizeHint() const { return kDefaultSize; }

// Gives the active look to the push button that has the focus, or to the default button while
// another kind of control has it. A null widget or one in another window changes nothing. Example:
// focus moving from an edit box to another push button takes the look from the default button.
void ColorButton::OnFocusChanged(QWidget* now) {
  if (!now || now->window() != window()) return;
  const bool active = IsPushButton(now) ? now == this : m_default;
  if (active == m_active) return;
  m_active = active;
  update();
}

void ColorButton::OnClicked() {
  // Kind() rather than m_kind, which may still name a preset the button has left. Closing returns
  // early, so the dialog is not also ended with the modal result.
  if (Kind() == ButtonKind::kClose && !isWindow()) {
    window()->close();
    return;
  }
  auto* dialog = qobject_cast<QDialog*>(window());
  if (dialog && m_modal_result != ModalResult::kNone) {
    dialog->done(static_cast<int>(m_modal_result));
  }
}

void ColorButton::mousePressEvent(QMouseEvent* event) {
  // The base class ignores presses of buttons other than the left one, so the accept() has to come
  // after this call.
  QAbstractButton::mousePressEvent(event);
  // Every mouse button acts on the press; the press stays with the button.
  event->accept();
  // Stored before the signal, because a MouseDown handler may ask for PressTimestamp().
  m_press_timestamp = event->timestamp();
  emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void ColorButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second click of a fast pair presses the button again.
  mousePressEvent(event);
}

// An idle 75 by 25 button loses two pixels a side to the raised edge and one more as padding, so
// its content gets 69 by 19; an active one gets 73 by 23.
void ColorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  const QColor face = ToQColor(m_color);
  const bool pressed = isDown();
  const ButtonState state = !isEnabled() ? ButtonState::kDisabled
                            : pressed    ? ButtonState::kDown
                                         : ButtonState::kUp;
  QRect area = rect();
  if (m_active || hasFocus()) {
    DrawFrame(painter, area, pal.color(QPalette::WindowText));
    area.adjust(1, 1, -1, -1);
  }
  if (pressed) {
    // The fill covers the whole area, so the frame has to come after it.
    painter.fillRect(area, face);
    DrawFrame(painter, area, pal.color(QPalette::Dark));
    area.adjust(1, 1, -1, -1);
  } else {
    DrawRaisedEdge(painter, area, pal);
    area.adjust(2, 2, -2, -2);
    painter.fillRect(area, face);
    area.adjust(1, 1, -1, -1);
  }
  // The content of an active button ignores its edge.
  if (m_active) area = rect().adjusted(1, 1, -1, -1);
  painter.setFont(font());
  // DrawContent places everything from the area's corner, so this one shift moves glyph and
  // caption together.
  if (pressed) area.translate(1, 1);
  DrawContent(painter, area, face, state);
  // Drawn last, since it inverts the pixels already painted.
  if (m_active) DrawFocusRect(painter, rect().adjusted(4, 4, -4, -4));
}

void ColorButton::DrawContent(QPainter& painter, const QRect& area, const QColor& face,
                              ButtonState state) {
  const QString caption = text();
  // Measured with the painter's font, which paintEvent must set before. TextShowMnemonic is needed
  // here and in drawText alike, so that "&Open" is measured as the "Open" that is drawn.
  const QSize text_size =
      caption.isEmpty() ? QSize(0, 0) : painter.fontMetrics().size(Qt::TextShowMnemonic, caption);
  const QSize glyph_size = m_glyph.GlyphSize();
  const GlyphAndCaptionPlaces place =
      PlaceGlyphAndCaption({area.width(), area.height()}, {glyph_size.width(), glyph_size.height()},
                           {text_size.width(), text_size.height()}, m_layout, m_margin, m_spacing);

  if (!Glyph().isNull()) {
    painter.drawImage(area.topLeft() + QPoint(place.glyph_x, place.glyph_y),
                      m_glyph.StateImage(state, face, palette()));
  }
  if (caption.isEmpty()) return;
  const QRect text_rect(area.topLeft() + QPoint(place.text_x, place.text_y), text_size);
  if (state == ButtonState::kDisabled) {
    // Engraved: white one pixel right and down, grey on top.
    painter.setPen(Qt::white);
    painter.drawText(text_rect.translated(1, 1), Qt::TextShowMnemonic, caption);
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(text_rect, Qt::TextShowMnemonic, caption);
  } else {
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(text_rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     caption);
  }
}

}  // namespace kronvik
