#include "ui/settings_panel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/look/shape_spans.h"
#include "core/look/translucency_alpha.h"
#include "core/time/clock_text.h"
#include "platform/window_translucency.h"
#include "platform/x11/display_server.h"
#include "ui/picker_dialogs.h"
#include "ui/window_face.h"
#include "widgets/clamping_spin_box.h"
#include "widgets/click_watcher.h"
#include "widgets/color_button.h"
#include "widgets/color_swatch.h"
#include "widgets/color_value.h"
#include "widgets/face_palette.h"
#include "widgets/fitted_font.h"
#include "widgets/picture_for_ratio.h"
#include "widgets/place.h"
#include "widgets/shape_region.h"
#include "widgets/stretched_image.h"

namespace kronvik {
namespace {

constexpr int kMaxLaps = 999999;
constexpr int kCheckBoxSize = 14;
constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignVCenter;

// The edit boxes are black with white text.
void MakeBlack(QWidget* box) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, Qt::white);
  box->setPalette(palette);
}

QLineEdit* CreateEdit(QWidget* panel, const char* name) {
  auto* edit = new QLineEdit(panel);
  edit->setObjectName(name);
  MakeBlack(edit);
  return edit;
}

ColorButton* CreateImageButton(QWidget* panel, const char* name, const QString& hint,
                               const QString& glyph) {
  auto* button = new ColorButton(panel);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->SetGlyph(PictureForRatio(glyph, panel->devicePixelRatioF()));
  button->SetGlyphCount(2);
  button->hide();
  return button;
}

// The countdown box shows the preset with every field and every millisecond, whatever the
// display shows: a preset read back through the display's digits would lose some on OK.
constexpr ClockFormat kPresetFormat{.precision = 3, .digits = 9};
const char* const kPresetMask = "99:99.99,999;_";
const char* const kWidestPreset = "00:00.00,000";

// The main window's rim covers the crescent's inner edge this far, at normal size.
constexpr int kRimWidth = 4;

// The place grown to the left up to the main window's rim, where the crescent shows it; never
// smaller than the place itself.
LayoutRect ReachingLeft(const ShapeSpans& shape, const LayoutRect& place, int factor) {
  const LayoutRect shown =
      InsideShape(shape, {0, place.top, place.left + place.width, place.height});
  const int left = std::min(place.left, shown.left + kRimWidth * factor);
  return {left, place.top, place.left + place.width - left, place.height};
}

Qt::WindowFlags PanelWindowFlags() {
  // XWayland's compositor puts each window it manages where it likes, the panel over the dial
  // and not where it slides: there the panel places itself, as a window no window manager
  // handles.
  const Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
  return RunsOnXWayland() ? flags | Qt::X11BypassWindowManagerHint : flags;
}

}  // namespace

SettingsPanel::SettingsPanel(QWidget* main_window, const WindowFace& background, int rounding,
                             int zoom_factor, PickerDialogs& dialogs)
    : QDialog(main_window, PanelWindowFlags()),
      m_main_window(main_window),
      m_background(background),
      m_rounding(rounding),
      m_dialogs(dialogs),
      m_preview(new StretchedImage(this)),
      m_protocol_label(CreateLabel(this, "ProtocolCaption", tr("Protocol file:  "))),
      m_protocol_edit(CreateEdit(this, "ProtocolEdit")),
      m_picture_label(CreateLabel(this, "PictureCaption", tr("Picture:   "))),
      m_picture_edit(CreateEdit(this, "PictureEdit")),
      m_color_label(CreateLabel(this, "ColorCaption", tr("   or Color:"), kRightAligned)),
      m_color_swatch(new ColorSwatch(this)),
      m_laps_label(CreateLabel(this, "LapsCaption", tr("  Laps:"), kRightAligned)),
      m_laps_box(new ClampingSpinBox(this)),
      m_timer_label(CreateLabel(this, "TimerCaption", tr("  Timer: "), kRightAligned)),
      m_countdown_edit(CreateEdit(this, "CountdownEdit")),
      m_translucent_box(new QCheckBox(this)),
      m_cancel_button(CreateImageButton(this, "CancelButton", tr("Cancel"), ":/art/cancel.png")),
      m_ok_button(CreateImageButton(this, "OkButton", tr("OK"), ":/art/ok.png")),
      m_translucency(new WindowTranslucency(this)),
      m_slide(new QPropertyAnimation(this, "pos", this)) {
  setObjectName("SettingsPanel");
  connect(m_slide, &QVariantAnimation::valueChanged, this, &SettingsPanel::ApplyMask);
  // Its captions and buttons stand on the crescent's face, not on the desktop's colours.
  setPalette(FacePalette());
  for (ColorButton* button : {m_cancel_button, m_ok_button})
    button->SetColor(ToColorValue(palette().color(QPalette::Button)));
  // Outside the crescent the pixels are transparent too, for a compositor that ignores the X
  // shape.
  setAttribute(Qt::WA_TranslucentBackground);
  setWindowTitle(tr("Configuration"));
  // Modal from its first showing on: a window shown again to become modal is not made the
  // active window on X11, and its keys would go nowhere.
  setWindowModality(Qt::ApplicationModal);
  m_preview->setObjectName("Preview");
  m_preview->lower();

  m_picture_label->setCursor(Qt::PointingHandCursor);
  m_picture_edit->setCursor(Qt::PointingHandCursor);
  m_picture_edit->setToolTip(tr("Click for select picture"));
  m_color_swatch->setObjectName("ColorSwatch");
  m_color_swatch->setCursor(Qt::PointingHandCursor);
  m_color_swatch->setToolTip(tr("Black color - default picture"));
  m_laps_box->setObjectName("LapsBox");
  m_laps_box->setRange(0, kMaxLaps);
  m_laps_box->setToolTip(tr("Count hardware Laps; 0 - unlimited"));
  MakeBlack(m_laps_box);
  m_countdown_edit->installEventFilter(this);
  m_translucent_box->setObjectName("TranslucentBox");
  m_translucent_box->setToolTip(tr("Transparent Window"));
  m_translucent_box->resize(kCheckBoxSize, kCheckBoxSize);
  m_translucency->SetPercent(kInactiveTranslucencyPercent);
  m_translucency->SetAutoOpaque(true);

  connect(new ClickWatcher(m_protocol_edit), &ClickWatcher::DoubleClicked, this,
          &SettingsPanel::ChooseProtocolFile);
  connect(new ClickWatcher(m_picture_edit), &ClickWatcher::DoubleClicked, this,
          &SettingsPanel::ChoosePicture);
  connect(new ClickWatcher(m_picture_label), &ClickWatcher::Clicked, this,
          &SettingsPanel::ChoosePicture);
  connect(m_color_swatch, &ColorSwatch::clicked, this, &SettingsPanel::ChooseColor);
  connect(m_cancel_button, &ColorButton::clicked, this, &QDialog::reject);
  connect(m_ok_button, &ColorButton::clicked, this, &QDialog::accept);

  setTabOrder(m_cancel_button, m_protocol_edit);
  setTabOrder(m_protocol_edit, m_picture_edit);
  setTabOrder(m_picture_edit, m_color_swatch);
  setTabOrder(m_color_swatch, m_laps_box);
  setTabOrder(m_laps_box, m_countdown_edit);
  setTabOrder(m_countdown_edit, m_ok_button);
  setTabOrder(m_ok_button, m_translucent_box);
  m_countdown_edit->setInputMask(kPresetMask);
  NameControls();
  ApplyLayout(zoom_factor, m_main_window->width());
}

void SettingsPanel::ApplyLayout(int zoom_factor, int width) {
  const PanelLayout layout = ComputePanelLayout(zoom_factor, width);
  setFixedSize(layout.width, layout.height);
  m_preview->setGeometry(rect());
  const ShapeSpans shape = PanelShapeSpans(layout.width, layout.height, m_rounding);
  m_crescent = ShapeRegion(shape);
  ApplyMask();
  Place(m_cancel_button, layout.close);
  Place(m_ok_button, layout.ok);
  QFont panel_font = font();
  panel_font.setPointSize(layout.font);
  setFont(panel_font);
  // The edit boxes take the panel's font again on every pass.
  for (QWidget* box :
       {static_cast<QWidget*>(m_protocol_edit), static_cast<QWidget*>(m_picture_edit),
        static_cast<QWidget*>(m_laps_box), static_cast<QWidget*>(m_countdown_edit)})
    box->setFont(panel_font);
  // Each caption keeps to the part of its place the crescent shows, in a font small enough
  // for all of it: the larger fonts of double size and small roundings would cut it. A caption
  // aligned to the right may reach further left, up to the main window's rim, for a longer word
  // than the English one.
  // All of them then take the size of the smallest, so that they read as one set.
  const std::pair<QLabel*, LayoutRect> captions[] = {
      {m_protocol_label, layout.protocol_label},
      {m_picture_label, layout.picture_label},
      {m_color_label, ReachingLeft(shape, layout.color_label, zoom_factor)},
      {m_laps_label, ReachingLeft(shape, layout.laps_label, zoom_factor)},
      {m_timer_label, ReachingLeft(shape, layout.timer_label, zoom_factor)}};
  int caption_points = layout.font;
  for (const auto& [label, place] : captions) {
    Place(label, InsideShape(shape, place));
    FitCaption(label, layout.font);
    caption_points = std::min(caption_points, label->font().pointSize());
  }
  for (const auto& [label, place] : captions) SetFontSize(label, caption_points);
  Place(m_protocol_edit, layout.protocol_name);
  Place(m_picture_edit, layout.picture_name);
  Place(m_color_swatch, layout.color);
  Place(m_laps_box, layout.laps);
  Place(m_countdown_edit, layout.countdown);
  FitBoxText(m_countdown_edit, kWidestPreset, layout.font);
  m_translucent_box->move(layout.transparent.left, layout.transparent.top);
}

int SettingsPanel::Open(const PanelValues& values) {
  m_values = values;
  SetButtonsVisible(false);
  const QPoint start = m_main_window->pos();
  move(start);
  ApplyMask();
  show();
  m_main_window->raise();
  const PanelSlide out = SlideOut(width());
  m_out_position = start + QPoint(out.Distance(), 0);
  // The panel stays where the slide ended and takes its buttons and values again.
  Slide(start, out, [this] {
    SetButtonsVisible(true);
    ShowValues();
  });
  return exec();
}

PanelValues SettingsPanel::Values() const {
  PanelValues values;
  values.transparency = m_translucent_box->isChecked();
  values.protocol_path = m_protocol_edit->text();
  values.color = m_color;
  values.laps = m_laps_box->TypedValue();
  values.countdown = ParseTime(m_countdown_edit->displayText().toStdString(), kPresetFormat);
  values.picture = m_picture_edit->text();
  return values;
}

void SettingsPanel::SetButtonsVisible(bool visible) {
  m_cancel_button->setVisible(visible);
  m_ok_button->setVisible(visible);
}

void SettingsPanel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) ShowValues();
}

void SettingsPanel::ShowValues() {
  m_translucent_box->setChecked(m_values.transparency);
  m_protocol_edit->setText(m_values.protocol_path);
  m_protocol_edit->setToolTip(m_values.protocol_path);
  m_laps_box->setValue(m_values.laps);
  SetSwatchColor(m_values.color);
  m_picture_edit->setText(m_values.picture);
  m_countdown_edit->setText(QString::fromStdString(FormatTime(m_values.countdown, kPresetFormat)));
  ShowPreview(m_background.VisiblePicture());
  // The modal showing starts on Cancel, so Enter at once changes nothing.
  if (!m_cancel_button->isHidden()) {
    activateWindow();
    m_cancel_button->setFocus();
  }
}

void SettingsPanel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Cancel when it has the focus, and the swatch opens its dialog; from everywhere else
    // Enter means OK.
    if (focusWidget() == m_cancel_button) {
      reject();
    } else if (focusWidget() == m_color_swatch) {
      m_color_swatch->click();
    } else {
      accept();
    }
    return;
  }
  QDialog::keyPressEvent(event);  // Esc cancels
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched == m_countdown_edit) {
    // Entering the box puts the caret at its start instead of selecting the whole text.
    QTimer::singleShot(0, m_countdown_edit,
                       [box = m_countdown_edit] { box->setCursorPosition(0); });
  }
  return QDialog::eventFilter(watched, event);
}

void SettingsPanel::done(int result) {
  // Esc or a click while the panel slides ends nothing: the slide out has no showing to end
  // yet, and the slide back is ending this one.
  if (m_slide->state() == QAbstractAnimation::Running) return;
  emit Closing();
  lower();
  m_main_window->raise();
  // The modal showing, and with it Open, ends once the panel is behind the main window.
  Slide(m_out_position, SlideBack(width()), [this, result] {
    QDialog::done(result);
    // The focus goes back to the main window, also when another program was active while
    // the panel was open, so its keys work and its look is the active one.
    m_main_window->activateWindow();
  });
}

void SettingsPanel::Slide(QPoint from, const PanelSlide& slide, const std::function<void()>& then) {
  // The slide runs from where it is meant to begin, not from where the window manager has
  // put the window so far.
  m_slide->setStartValue(from);
  m_slide->setEndValue(from + QPoint(slide.Distance(), 0));
  m_slide->setDuration(static_cast<int>(std::lround(slide.DurationMs() * m_pace)));
  // A slide of no duration ends within start().
  connect(m_slide, &QAbstractAnimation::finished, this, then, Qt::SingleShotConnection);
  m_slide->start();
}

void SettingsPanel::ChooseProtocolFile() {
  if (const auto chosen = m_dialogs.ChooseProtocolFile(this, m_protocol_edit->text()))
    m_protocol_edit->setText(*chosen);
}

void SettingsPanel::ChoosePicture() {
  const auto chosen = m_dialogs.ChoosePicture(this, m_picture_edit->text());
  if (!chosen) return;
  m_picture_edit->setText(*chosen);
  SetSwatchColor(0);
  PreviewBackground(*chosen);
}

void SettingsPanel::ChooseColor() {
  const auto chosen = m_dialogs.ChooseColor(this, ToQColor(m_color));
  if (!chosen) return;
  SetSwatchColor(ToColorValue(*chosen));
  PreviewBackground(m_picture_edit->text());
}

void SettingsPanel::SetSwatchColor(uint32_t color) {
  m_color = color;
  const QColor shown = ToQColor(color);
  m_color_swatch->SetColor(shown);
  // No colour (black) leaves the picture; a colour is read out by its parts.
  m_color_swatch->setAccessibleName(color == 0 ? tr("Color: none, the picture is shown")
                                               : tr("Color: red %1, green %2, blue %3")
                                                     .arg(shown.red())
                                                     .arg(shown.green())
                                                     .arg(shown.blue()));
}

void SettingsPanel::NameControls() {
  m_protocol_edit->setAccessibleName(tr("Protocol file"));
  m_picture_edit->setAccessibleName(tr("Picture"));
  m_laps_box->setAccessibleName(tr("Laps"));
  m_countdown_edit->setAccessibleName(tr("Timer"));
  m_countdown_edit->setAccessibleDescription(tr("The countdown's time"));
  m_translucent_box->setAccessibleName(tr("Transparent Window"));
  m_cancel_button->setAccessibleName(tr("Cancel"));
  m_ok_button->setAccessibleName(tr("OK"));
  SetSwatchColor(m_color);
}

void SettingsPanel::PreviewBackground(const QString& file_name) {
  const QImage shown = m_background.VisiblePicture();
  ShowPreview(m_background.FacePicture(m_color, file_name, shown).value_or(shown));
}

void SettingsPanel::ShowPreview(const QImage& picture) {
  m_preview->SetPicture(picture, m_background.Drawings(picture));
}

void SettingsPanel::ApplyMask() {
  if (!windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) return setMask(m_crescent);
  // Windows no window manager handles lie above those it does: the part of the crescent over
  // the main window is left out, so the panel still seems to slide out from behind it. What
  // the mask no longer holds is painted again, transparent, for a compositor that ignores the
  // X shape.
  const QRegion shown = m_crescent - m_main_window->mask().translated(m_main_window->pos() - pos());
  // An empty mask would be none: a pixel outside the window hides all of it.
  setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown);
  update();
}

}  // namespace kronvik
