#pragma once

#include <QAbstractButton>
#include <QImage>
#include <cstdint>

#include "core/look/button_kind.h"
#include "core/look/glyph_position.h"
#include "widgets/button_glyph.h"

namespace kronvik {

// Stored only; every style draws the same.
enum class ButtonStyle { kAutoDetect, kWin31, kNew };

// A push button whose face is painted in its own colour, with a caption and an optional
// glyph. Any mouse button pressed on it raises mouseDown at once.
// The program uses its colour, caption, glyph and glyph count, MouseDown and PressTimestamp.
class ColorButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int kDefaultSpacing = 4;

  explicit ColorButton(QWidget* parent = nullptr);

  // Face colour as a colour value 0x00BBGGRR; starts as the palette's button colour.
  uint32_t Color() const { return m_color; }
  void SetColor(uint32_t color);

  const QImage& Glyph() const { return m_glyph.Glyph(); }
  void SetGlyph(const QImage& bitmap);
  int GlyphCount() const { return m_glyph.GlyphCount(); }
  void SetGlyphCount(int count);

  // Reads kCustom once Default, Cancel or ModalResult left the preset or the glyph was set.
  ButtonKind Kind() const;
  void SetKind(ButtonKind kind);
  GlyphPosition GetGlyphPosition() const { return m_layout; }
  void SetGlyphPosition(GlyphPosition layout);
  ButtonStyle GetButtonStyle() const { return m_style; }
  void SetButtonStyle(ButtonStyle style);
  int Spacing() const { return m_spacing; }
  void SetSpacing(int spacing);
  int Margin() const { return m_margin; }
  // Values below -1 are ignored.
  void SetMargin(int margin);

  bool IsDefault() const { return m_default; }
  void SetDefault(bool is_default);
  bool Cancel() const { return m_cancel; }
  void SetCancel(bool cancel);
  ModalResult GetModalResult() const { return m_modal_result; }
  void SetModalResult(ModalResult result);

  QSize sizeHint() const override;
  // The time stamp of the press MouseDown is raised for, while it is handled.
  quint64 PressTimestamp() const { return m_press_timestamp; }

 signals:
  // Raised for every press of any mouse button; a double click counts as another press.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void OnFocusChanged(QWidget* now);
  void OnClicked();
  void DrawContent(QPainter& painter, const QRect& area, const QColor& face, ButtonState state);

  uint32_t m_color = 0;
  ButtonGlyph m_glyph;
  ButtonStyle m_style = ButtonStyle::kAutoDetect;
  // Falls back to kCustom when read after the preset was left.
  mutable ButtonKind m_kind = ButtonKind::kCustom;
  GlyphPosition m_layout = GlyphPosition::kLeft;
  int m_spacing = kDefaultSpacing;
  int m_margin = -1;
  bool m_active = false;
  bool m_glyph_modified = false;
  bool m_default = false;
  bool m_cancel = false;
  ModalResult m_modal_result = ModalResult::kNone;
  quint64 m_press_timestamp = 0;
};

}  // namespace kronvik
