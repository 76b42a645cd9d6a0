#include "app/stopwatch_controls.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "core/protocol/split_tooltips.h"
#include "core/stopwatch/stopwatch.h"
#include "core/window/main_layout.h"
#include "core/window/window_look.h"
#include "ui/split_list_box.h"
#include "ui/time_display.h"
#include "widgets/color_button.h"
#include "widgets/led_indicator.h"

namespace kronvik {
namespace {

constexpr int kSplitListRows = 10;

const QImage& PausePicture(const MainWidgets& w, RunControl::PausePicture picture) {
  return picture == RunControl::PausePicture::kPause ? w.ImagePause : w.ImagePlay;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// The button shows the picture at its own size, whatever the zoom.
void SetPicture(QToolButton* button, const QString& picture) {
  const QPixmap pixmap(picture);
  button->setIcon(pixmap);
  button->setIconSize(pixmap.size());
}

QToolButton* CreatePictureButton(QWidget* parent, const char* name, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QCalendarWidget* CreateCalendar(QWidget* window) {
  auto* calendar = new QCalendarWidget(window);
  calendar->setObjectName("MonthCalendar1");
  calendar->setFirstDayOfWeek(Qt::Monday);
  calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  calendar->setToolTip("ESC - close Calendar");
  QFont font("Arial");
  font.setStyleHint(QFont::SansSerif);
  calendar->setFont(font);
  calendar->hide();
  return calendar;
}

void SetFontSize(QWidget* widget, int points) {
  QFont font = widget->font();
  font.setPointSize(points);
  widget->setFont(font);
}

void SetColors(QWidget* widget, const QColor& text, const QColor& background) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, text);
  if (background.isValid()) palette.setColor(QPalette::Window, background);
  widget->setPalette(palette);
}

void SetTextColor(QLabel* label, const QColor& color) { SetColors(label, color, QColor()); }

void Place(QWidget* widget, const LayoutRect& rect) {
  widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

void PlaceSizedToText(QLabel* label, const LayoutPoint& point) {
  label->adjustSize();
  label->move(point.left, point.top);
}

// Brings the drop-down list in line with the entries: entries only ever get added
// during a run, and the list is emptied as a whole.
// Each lap's tooltip tells its own duration, which depends only on the entries before it.
void SyncSplitList(const RunControl& run, SplitListBox* box) {
  const SplitList& splits = run.Splits();
  const auto& entries = splits.Entries();
  const int count = static_cast<int>(entries.size());
  if (box->count() > count) box->clear();
  if (box->count() < count) {
    const auto tips = SplitTooltips(
        entries, run.CountDownMode() ? std::optional(run.CountDownPreset()) : std::nullopt);
    for (int i = box->count(); i < count; ++i) {
      box->addItem(QString::fromStdString(entries[i]));
      if (!tips[i].empty()) box->setItemData(i, QString::fromStdString(tips[i]), Qt::ToolTipRole);
    }
  }
  box->setCurrentIndex(splits.Selected());
  box->setVisible(splits.Visible());
}

}  // namespace

MainWidgets CreateMainWidgets(QWidget* window, int precision) {
  MainWidgets w;
  w.lbl_StopUhr = new TimeDisplay(precision, window);

  w.cmd_StartStop = new TBitBtnWithColor(window);
  w.cmd_StartStop->setObjectName("cmd_StartStop");
  w.cmd_StartStop->setText("START");
  w.cmd_StartStop->setColor(RunControl::kLime);
  w.cmd_StartStop->setToolTip("Press Enter for START/STOP/RESET");
  w.cmd_StartStop->setFocusPolicy(Qt::ClickFocus);  // never reached by tabbing

  w.cmd_LAP = new TBitBtnWithColor(window);
  w.cmd_LAP->setObjectName("cmd_LAP");
  w.cmd_LAP->setText("Lap");
  QFont lap_font = w.cmd_LAP->font();
  lap_font.setBold(true);
  w.cmd_LAP->setFont(lap_font);
  QPalette lap_palette = w.cmd_LAP->palette();
  lap_palette.setColor(QPalette::ButtonText, QColor(0, 128, 0));
  w.cmd_LAP->setPalette(lap_palette);
  w.cmd_LAP->setFocusPolicy(Qt::NoFocus);
  w.cmd_LAP->setEnabled(false);

  w.bPause = new TBitBtnWithColor(window);
  w.bPause->setObjectName("bPause");
  w.ImagePause = QImage(":/art/pause.png");
  w.ImagePlay = QImage(":/art/play.png");
  w.bPause->setGlyph(w.ImagePause);
  w.bPause->setToolTip("Pause");
  w.bPause->setFocusPolicy(Qt::NoFocus);
  w.bPause->hide();

  w.cmb_Zwischenzeit = new SplitListBox(window);
  w.cmb_Zwischenzeit->setObjectName("cmb_Zwischenzeit");
  w.cmb_Zwischenzeit->setMaxVisibleItems(kSplitListRows);
  w.cmb_Zwischenzeit->setToolTip("Current list timing");
  w.cmb_Zwischenzeit->setFocusPolicy(Qt::ClickFocus);
  w.cmb_Zwischenzeit->hide();

  w.LabelBest1 = CreateLabel(window, "LabelBest1", "Best:");
  SetTextColor(w.LabelBest1, Qt::black);
  w.LabelBest2 = CreateLabel(window, "LabelBest2", "Best:");
  SetTextColor(w.LabelBest2, Qt::red);
  w.lbl_Leader = CreateLabel(window, "lbl_Leader", "0,000");
  QFont leader_font = w.lbl_Leader->font();
  leader_font.setBold(true);
  w.lbl_Leader->setFont(leader_font);
  w.lbl_Leader->setCursor(Qt::PointingHandCursor);
  w.lbl_Leader->setToolTip("Double click to clear leader");

  w.LabelSC = CreateLabel(window, "LabelSC", "Kronvik");
  w.LabelSC->setCursor(Qt::PointingHandCursor);

  w.PanelDate = CreateLabel(window, "PanelDate", QString());
  w.PanelDate->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  w.PanelDate->setAlignment(Qt::AlignCenter);
  w.PanelDate->setAutoFillBackground(true);
  SetColors(w.PanelDate, QColor(192, 192, 192), Qt::black);
  QFont date_font = w.PanelDate->font();
  date_font.setBold(true);
  w.PanelDate->setFont(date_font);
  w.PanelDate->setToolTip("Show Calendar");
  w.PanelDate->setCursor(Qt::PointingHandCursor);

  w.sbSound =
      CreatePictureButton(window, "sbSound", "Sound ON/OFF");  // its picture: ShowSoundGlyph
  w.MMenu = CreatePictureButton(window, "MMenu", "Main Menu");
  SetPicture(w.MMenu, ":/art/menu.png");
  w.smMinimize = CreatePictureButton(window, "smMinimize", "Minimize");
  SetPicture(w.smMinimize, ":/art/minimize.png");
  // Over the time display when it opens.
  w.MonthCalendar1 = CreateCalendar(window);
  w.Led_CountDown = new TLed(window);
  w.Led_CountDown->setObjectName("Led_CountDown");
  w.Led_CountDown->setKind(TLedKind::lkGreen);
  w.Led_CountDown->setShape(TLedShape::lsCircle);
  w.Led_CountDown->setCursor(Qt::PointingHandCursor);
  w.Led_CountDown->setLabelOnText("CountDown");
  w.Led_CountDown->setLabelOffText("Kronvik");
  w.Led_CountDown->setLabelLinked(w.LabelSC);

  return w;
}

void PlaceMainWidgets(const MainWidgets& w, const MainLayout& layout) {
  w.lbl_StopUhr->ApplyLayout(layout);
  Place(w.PanelDate, layout.date);
  SetFontSize(w.PanelDate, layout.date_font);
  w.PanelDate->setLineWidth(layout.date_bevel);
  Place(w.cmd_StartStop, layout.start_stop);
  SetFontSize(w.cmd_StartStop, layout.start_stop_font);
  Place(w.bPause, layout.pause);
  Place(w.lbl_Leader, layout.leader);
  SetFontSize(w.lbl_Leader, layout.date_font);
  w.lbl_Leader->adjustSize();
  Place(w.cmb_Zwischenzeit, layout.split_list);
  SetFontSize(w.cmb_Zwischenzeit, layout.split_list_font);
  Place(w.cmd_LAP, layout.lap);
  SetFontSize(w.cmd_LAP, layout.lap_font);
  w.Led_CountDown->move(layout.led.left, layout.led.top);
  SetFontSize(w.LabelSC, layout.start_stop_font);
  PlaceSizedToText(w.LabelSC, layout.mode_label);
  SetFontSize(w.LabelBest1, layout.lap_font);
  PlaceSizedToText(w.LabelBest1, layout.best_shadow);
  SetFontSize(w.LabelBest2, layout.lap_font);
  PlaceSizedToText(w.LabelBest2, layout.best);
  Place(w.sbSound, layout.sound);
  Place(w.MMenu, layout.menu_button);
  Place(w.smMinimize, layout.minimize);
  Place(w.MonthCalendar1, layout.calendar);
  SetFontSize(w.MonthCalendar1, layout.calendar_font);
}

void ShowSoundGlyph(const MainWidgets& w, bool sound_on) {
  SetPicture(w.sbSound, sound_on ? ":/art/sound_on.png" : ":/art/sound_off.png");
}

void RenderLook(const WindowLook& look, const MainWidgets& w) {
  const bool visible = look.ButtonsVisible();
  for (QWidget* button : {static_cast<QWidget*>(w.cmd_StartStop), static_cast<QWidget*>(w.cmd_LAP),
                          static_cast<QWidget*>(w.MMenu), static_cast<QWidget*>(w.smMinimize),
                          static_cast<QWidget*>(w.sbSound)})
    button->setVisible(visible);
  w.bPause->setEnabled(look.PauseEnabled());
}

void RenderRunState(const RunControl& run, const MainWidgets& w) {
  w.cmd_StartStop->setText(QString::fromStdString(run.StartStopCaption()));
  w.cmd_StartStop->setColor(run.StartStopColor());

  w.cmd_LAP->setEnabled(run.LapEnabled());

  // A new glyph drops the button's cached state pictures: hand it over only on a change.
  const QImage& glyph = PausePicture(w, run.PauseGlyph());
  if (w.bPause->glyph() != glyph) w.bPause->setGlyph(glyph);
  w.bPause->setToolTip(QString::fromStdString(run.PauseHint()));
  w.bPause->setVisible(run.PauseVisible());

  SyncSplitList(run, w.cmb_Zwischenzeit);

  const BestTime& best = run.Best();
  w.lbl_Leader->setText(QString::fromStdString(best.Caption()));
  w.lbl_Leader->adjustSize();  // sized to its text like the other labels
  w.lbl_Leader->setVisible(best.Visible());
  w.LabelBest1->setVisible(best.Visible());
  w.LabelBest2->setVisible(best.Visible());

  w.Led_CountDown->setValue(run.CountDownMode());
  w.Led_CountDown->setToolTip(QString::fromStdString(run.LedHint()));
  w.Led_CountDown->setCursor(
      run.LedCursor() == RunControl::Cursor::kHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
  w.LabelSC->adjustSize();
}

}  // namespace kronvik
