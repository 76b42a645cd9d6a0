#include "ui/settings_panel.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>

#include <cmath>

#include "core/time/clock_text.h"
#include "core/window/shape_spans.h"
#include "platform/window_translucency.h"
#include "ui/picker_dialogs.h"
#include "ui/window_face.h"
#include "widgets/click_watcher.h"
#include "widgets/color_button.h"
#include "widgets/color_value.h"
#include "widgets/shape_region.h"
#include "widgets/stretched_image.h"

namespace kronvik {
namespace {

constexpr int kMaxLaps = 999999;
constexpr int kTranslucencyPercent = 50;
constexpr int kCheckBoxSize = 14;

QLabel* CreateLabel(QWidget* panel, const char* name, const QString& text, bool right_aligned) {
  auto* label = new QLabel(text, panel);
  label->setObjectName(name);
  if (right_aligned) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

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

TBitBtnWithColor* CreateImageButton(QWidget* panel, const char* name, const QString& hint,
                                    const QString& glyph) {
  auto* button = new TBitBtnWithColor(panel);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setGlyph(QImage(glyph));
  button->setNumGlyphs(2);
  button->hide();
  return button;
}

void Place(QWidget* widget, const LayoutRect& rect) {
  widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

// The mask of the countdown box: hours, minutes, seconds and two or three fraction digits.
QString CountDownMask(int precision) { return precision == 3 ? "99:99.99,999;_" : "99:99.99,99;_"; }

}  // namespace

TFormConfig::TFormConfig(QWidget* main_window, const MainBackground& background, ClockFormat format,
                         int rounding, int zoom_factor, ConfigDialogs& dialogs)
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_main_window(main_window),
      m_background(background),
      m_format(format),
      m_rounding(rounding),
      m_dialogs(dialogs),
      m_image1(new StretchImage(this)),
      m_label3(CreateLabel(this, "Label3", "Protocol file:  ", false)),
      m_edit_protocol_name(CreateEdit(this, "Edit_ProtocolName")),
      m_label4(CreateLabel(this, "Label4", "Picture:   ", false)),
      m_edit_picture_name(CreateEdit(this, "Edit_PictureName")),
      m_label2(CreateLabel(this, "Label2", "   or Color:", true)),
      m_panel_color(new QFrame(this)),
      m_label5(CreateLabel(this, "Label5", "  Laps:", true)),
      m_se_laps(new QSpinBox(this)),
      m_label1(CreateLabel(this, "Label1", "  Timer: ", true)),
      m_me_count_down(CreateEdit(this, "meCountDown")),
      m_cb_transparent(new QCheckBox(this)),
      m_b_close(CreateImageButton(this, "bClose", "Cancel", ":/art/cancel.png")),
      m_b_ok(CreateImageButton(this, "bOK", "OK", ":/art/ok.png")),
      m_translucency(new TTransparentWnd(this)) {
  setObjectName("FormConfig");
  setWindowTitle("Configuration");
  // Modal from its first showing on: a window shown again to become modal is not made the
  // active window on X11, and its keys would go nowhere.
  setWindowModality(Qt::ApplicationModal);
  m_image1->setObjectName("Image1");
  m_image1->lower();

  m_label4->setCursor(Qt::PointingHandCursor);
  m_edit_protocol_name->installEventFilter(this);
  m_edit_picture_name->setCursor(Qt::PointingHandCursor);
  m_edit_picture_name->setToolTip("Click for select picture");
  m_edit_picture_name->installEventFilter(this);
  m_panel_color->setObjectName("PanelColor");
  m_panel_color->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_panel_color->setAutoFillBackground(true);
  m_panel_color->setCursor(Qt::PointingHandCursor);
  m_panel_color->setToolTip("Black color - default picture");
  m_se_laps->setObjectName("seLAPs");
  m_se_laps->setRange(0, kMaxLaps);
  // A box left empty reads 0, not its last number.
  m_se_laps->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  m_se_laps->setToolTip("Count hardware Laps; 0 - unlimited");
  MakeBlack(m_se_laps);
  m_me_count_down->installEventFilter(this);
  m_cb_transparent->setObjectName("cbTransparent");
  m_cb_transparent->setToolTip("Transparent Window");
  m_cb_transparent->resize(kCheckBoxSize, kCheckBoxSize);
  m_translucency->SetPercent(kTranslucencyPercent);
  m_translucency->SetAutoOpaque(true);

  connect(new ClickWatcher(m_label4), &ClickWatcher::clicked, this,
          &TFormConfig::Edit_PictureNameDblClick);
  connect(new ClickWatcher(m_panel_color), &ClickWatcher::clicked, this,
          &TFormConfig::PanelColorClick);
  connect(m_b_close, &TBitBtnWithColor::clicked, this, &QDialog::reject);
  connect(m_b_ok, &TBitBtnWithColor::clicked, this, &QDialog::accept);

  setTabOrder(m_b_close, m_edit_protocol_name);
  setTabOrder(m_edit_protocol_name, m_edit_picture_name);
  setTabOrder(m_edit_picture_name, m_se_laps);
  setTabOrder(m_se_laps, m_me_count_down);
  setTabOrder(m_me_count_down, m_b_ok);
  setTabOrder(m_b_ok, m_cb_transparent);
  FormCreate(zoom_factor);
}

void TFormConfig::FormCreate(int zoom_factor) {
  m_me_count_down->setInputMask(CountDownMask(m_format.precision));
  LayoutPanel(zoom_factor, m_main_window->width());
}

void TFormConfig::LayoutPanel(int zoom_factor, int width) {
  const PanelLayout layout = ComputePanelLayout(zoom_factor, width);
  setFixedSize(layout.width, layout.height);
  m_image1->setGeometry(rect());
  setMask(ShapeRegion(PanelShapeSpans(layout.width, layout.height, m_rounding)));
  Place(m_b_close, layout.close);
  Place(m_b_ok, layout.ok);
  QFont panel_font = font();
  panel_font.setPointSize(layout.font);
  setFont(panel_font);
  // The edit boxes take the panel's font again on every pass.
  for (QWidget* box :
       {static_cast<QWidget*>(m_edit_protocol_name), static_cast<QWidget*>(m_edit_picture_name),
        static_cast<QWidget*>(m_se_laps), static_cast<QWidget*>(m_me_count_down)})
    box->setFont(panel_font);
  Place(m_label3, layout.protocol_label);
  Place(m_edit_protocol_name, layout.protocol_name);
  Place(m_label4, layout.picture_label);
  Place(m_edit_picture_name, layout.picture_name);
  Place(m_label2, layout.colour_label);
  Place(m_panel_color, layout.colour);
  Place(m_label5, layout.laps_label);
  Place(m_se_laps, layout.laps);
  Place(m_label1, layout.timer_label);
  Place(m_me_count_down, layout.count_down);
  m_cb_transparent->move(layout.transparent.left, layout.transparent.top);
}

int TFormConfig::Open(const ConfigValues& values) {
  m_values = values;
  SetButtonsVisible(false);
  m_left = m_main_window->x();
  move(m_left, m_main_window->y());
  show();
  m_main_window->raise();
  Slide(SlideOut(width()));
  // The panel stays where the slide ended and takes its buttons and values again.
  SetButtonsVisible(true);
  FormShow();
  return exec();
}

ConfigValues TFormConfig::Values() const {
  ConfigValues values;
  values.transparency = m_cb_transparent->isChecked();
  values.protocol_path = m_edit_protocol_name->text();
  values.colour = m_colour;
  // A spin box keeps its last good value when its text is not a number; that counts as 0.
  bool number = false;
  const int laps = m_se_laps->cleanText().toInt(&number);
  values.laps = number && laps >= 0 && laps <= kMaxLaps ? laps : 0;
  values.count_down = ParseTime(m_me_count_down->displayText().toStdString(), m_format);
  values.picture = m_edit_picture_name->text();
  return values;
}

void TFormConfig::SetButtonsVisible(bool visible) {
  m_b_close->setVisible(visible);
  m_b_ok->setVisible(visible);
}

void TFormConfig::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFormConfig::FormShow() {
  m_cb_transparent->setChecked(m_values.transparency);
  m_edit_protocol_name->setText(m_values.protocol_path);
  m_edit_protocol_name->setToolTip(m_values.protocol_path);
  m_se_laps->setValue(m_values.laps);
  SetSwatchColour(m_values.colour);
  m_edit_picture_name->setText(m_values.picture);
  m_me_count_down->setText(QString::fromStdString(FormatTime(m_values.count_down, m_format)));
  m_image1->setPicture(m_background.VisiblePicture());
  // The modal showing starts on Cancel, so Enter at once changes nothing.
  if (!m_b_close->isHidden()) {
    activateWindow();
    m_b_close->setFocus();
  }
}

void TFormConfig::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Cancel when it has the focus; from everywhere else Enter means OK.
    if (focusWidget() == m_b_close) {
      reject();
    } else {
      accept();
    }
    return;
  }
  QDialog::keyPressEvent(event);  // Esc cancels
}

bool TFormConfig::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == m_edit_protocol_name) Edit_ProtocolNameDblClick();
    if (watched == m_edit_picture_name) Edit_PictureNameDblClick();
  }
  if (event->type() == QEvent::FocusIn && watched == m_me_count_down) {
    // Entering the box puts the caret at its start instead of selecting the whole text.
    QTimer::singleShot(0, m_me_count_down, [box = m_me_count_down] { box->setCursorPosition(0); });
  }
  return QDialog::eventFilter(watched, event);
}

void TFormConfig::done(int result) {
  // A second Esc or click while the panel slides back ends nothing twice.
  if (m_closing) return;
  m_closing = true;
  FormClose();
  m_closing = false;
  QDialog::done(result);
}

void TFormConfig::FormClose() {
  emit closing();
  lower();
  m_main_window->raise();
  Slide(SlideBack(width()));
}

void TFormConfig::Slide(const PanelSlide& slide) {
  if (slide.steps <= 0) return;
  // Each position follows from where the slide began, not from where the window manager
  // has put the window so far.
  const int start = m_left;
  int step = 0;
  QEventLoop loop;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(static_cast<int>(std::lround(slide.interval_ms * m_pace)));
  connect(&timer, &QTimer::timeout, &loop, [&] {
    ++step;
    m_left = start + step * slide.step;
    move(m_left, y());
    repaint();
    if (step == slide.steps) loop.quit();
  });
  timer.start();
  loop.exec();
}

void TFormConfig::Edit_ProtocolNameDblClick() {
  if (const auto chosen = m_dialogs.ChooseProtocolFile(this, m_edit_protocol_name->text()))
    m_edit_protocol_name->setText(*chosen);
}

void TFormConfig::Edit_PictureNameDblClick() {
  const auto chosen = m_dialogs.ChoosePicture(this, m_edit_picture_name->text());
  if (!chosen) return;
  m_edit_picture_name->setText(*chosen);
  SetSwatchColour(0);
  PreviewBackground(*chosen);
}

void TFormConfig::PanelColorClick() {
  const auto chosen = m_dialogs.ChooseColour(this, ToQColor(m_colour));
  if (!chosen) return;
  SetSwatchColour(ToColorValue(*chosen));
  PreviewBackground(m_edit_picture_name->text());
}

void TFormConfig::SetSwatchColour(uint32_t colour) {
  m_colour = colour;
  QPalette palette = m_panel_color->palette();
  palette.setColor(QPalette::Window, ToQColor(colour));
  m_panel_color->setPalette(palette);
}

void TFormConfig::PreviewBackground(const QString& file_name) {
  const QImage shown = m_background.VisiblePicture();
  m_image1->setPicture(m_background.FacePicture(m_colour, file_name, shown).value_or(shown));
}

}  // namespace kronvik
