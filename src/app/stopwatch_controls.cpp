#include "app/stopwatch_controls.h"

#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

#include "app/day_calendar.h"
#include "app/stopwatch_texts.h"
#include "core/layout/main_layout.h"
#include "core/look/window_look.h"
#include "core/stopwatch/stopwatch_view_state.h"
#include "ui/split_list_box.h"
#include "ui/time_display.h"
#include "widgets/color_button.h"
#include "widgets/fitted_font.h"
#include "widgets/led_indicator.h"
#include "widgets/picture_for_ratio.h"
#include "widgets/place.h"

namespace kronvik {
namespace {

constexpr int kSplitListRows = 10;
// A colour button's caption keeps this far from its sides: the raised edge, the face's border,
// the focus frame and a pixel.
constexpr int kButtonCaptionMargin = 6;
// The best time's caption reaches at most this far left, where the round face still shows it.
constexpr int kBestCaptionLeftmost = 8;
// The English best time's caption keeps its place and size; a translation fits the room it takes.
constexpr char kBestCaption[] = QT_TRANSLATE_NOOP("StopwatchTexts", "Best:");
constexpr char kCountDownCaption[] = QT_TRANSLATE_NOOP("StopwatchTexts", "CountDown");

const QImage& PauseGlyph(const StopwatchControls& w, PausePicture picture) {
  return picture == PausePicture::kPause ? w.pause_glyph : w.play_glyph;
}

// The button shows the picture at its own size, whatever the zoom.
void SetPicture(QToolButton* button, const QString& path) {
  const QImage picture = PictureForRatio(path, button->devicePixelRatioF());
  button->setIcon(QPixmap::fromImage(picture));
  button->setIconSize(picture.deviceIndependentSize().toSize());
}

QToolButton* CreatePictureButton(QWidget* parent, const char* name, const QString& hint,
                                 const QString& accessible_name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setAccessibleName(accessible_name);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void SetColors(QWidget* widget, const QColor& text, const QColor& background) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, text);
  if (background.isValid()) palette.setColor(QPalette::Window, background);
  widget->setPalette(palette);
}

void SetTextColor(QLabel* label, const QColor& color) { SetColors(label, color, QColor()); }

// The width of an English caption in the control's font at that size.
int EnglishWidth(const QWidget* control, const char* english, int points) {
  QFont font = control->font();
  font.setPointSize(points);
  return QFontMetrics(font).horizontalAdvance(QString(english));
}

// The mode's caption ends before the start button, which would cover its end (in DejaVu Sans
// even the English "CountDown" needs a smaller font).
void PlaceModeCaption(QLabel* caption, const MainLayout& layout) {
  FitFont(caption, {caption->text()},
          layout.start_stop.left - layout.mode_label.left - 2 * layout.factor,
          layout.start_stop_font);
  PlaceSizedToText(caption, layout.mode_label);
}

// The best time's caption (or its shadow) at its place, where the English one stands: a longer
// word ends where that one ends and reaches further left, and only where the face ends there
// does its font give way.
void PlaceBestCaption(QLabel* caption, const LayoutPoint& place, const MainLayout& layout) {
  const int english = EnglishWidth(caption, kBestCaption, layout.lap_font);
  FitFont(caption, {caption->text()}, english + place.left - kBestCaptionLeftmost * layout.factor,
          layout.lap_font);
  const int longer = caption->fontMetrics().horizontalAdvance(caption->text()) - english;
  PlaceSizedToText(caption, {place.left - std::max(longer, 0), place.top});
}

// Brings the drop-down list in line with the entries: entries only ever get added
// during a run, and the list is emptied as a whole. Each lap's tooltip tells its own duration.
void SyncSplitList(const StopwatchViewState& view, SplitListBox* box) {
  const SplitList& splits = view.splits;
  const auto& entries = splits.Entries();
  const int count = static_cast<int>(entries.size());
  if (box->count() > count) box->clear();
  for (int i = box->count(); i < count; ++i) {
    box->addItem(QString::fromStdString(entries[i]));
    const QString tip = StopwatchTexts::LapTimeTip(view.lap_times[i]);
    if (!tip.isEmpty()) box->setItemData(i, tip, Qt::ToolTipRole);
  }
  box->setCurrentIndex(splits.Selected());
  box->setVisible(splits.Visible());
}

}  // namespace

StopwatchControls CreateControls(QWidget* window, int precision) {
  StopwatchControls w;
  w.time_display = new TimeDisplay(precision, window);

  w.start_stop_button = new ColorButton(window);
  w.start_stop_button->setObjectName("StartStopButton");
  w.start_stop_button->setToolTip(StopwatchTexts::tr("Press Enter for START/STOP/RESET"));
  w.start_stop_button->setFocusPolicy(Qt::ClickFocus);  // never reached by tabbing

  w.lap_button = new ColorButton(window);
  w.lap_button->setObjectName("LapButton");
  w.lap_button->setText(StopwatchTexts::tr("Lap"));
  QFont lap_font = w.lap_button->font();
  lap_font.setBold(true);
  w.lap_button->setFont(lap_font);
  QPalette lap_palette = w.lap_button->palette();
  // Green, one step darker than the classic (0, 128, 0): readable on the light button face
  // (4.5:1 instead of 4.47:1).
  lap_palette.setColor(QPalette::ButtonText, QColor(0, 127, 0));
  w.lap_button->setPalette(lap_palette);
  w.lap_button->setFocusPolicy(Qt::NoFocus);
  w.lap_button->setEnabled(false);

  w.pause_button = new ColorButton(window);
  w.pause_button->setObjectName("PauseButton");
  w.pause_glyph = PictureForRatio(":/art/pause.png", window->devicePixelRatioF());
  w.play_glyph = PictureForRatio(":/art/play.png", window->devicePixelRatioF());
  w.pause_button->SetGlyph(w.pause_glyph);
  w.pause_button->setToolTip(StopwatchTexts::PauseHint(PauseHint::kPause));
  w.pause_button->setFocusPolicy(Qt::NoFocus);
  w.pause_button->hide();

  w.split_list = new SplitListBox(window);
  w.split_list->setObjectName("SplitList");
  w.split_list->setMaxVisibleItems(kSplitListRows);
  w.split_list->setToolTip(StopwatchTexts::tr("Current list timing"));
  w.split_list->setAccessibleName(StopwatchTexts::tr("Times of the run"));
  w.split_list->setFocusPolicy(Qt::ClickFocus);
  w.split_list->hide();

  const QString best_caption = StopwatchTexts::tr(kBestCaption);
  w.best_caption_shadow = CreateLabel(window, "BestCaptionShadow", best_caption);
  SetTextColor(w.best_caption_shadow, Qt::black);
  w.best_caption = CreateLabel(window, "BestCaption", best_caption);
  SetTextColor(w.best_caption, Qt::red);
  w.best_time = CreateLabel(window, "BestTime", "0,000");
  QFont leader_font = w.best_time->font();
  leader_font.setBold(true);
  w.best_time->setFont(leader_font);
  w.best_time->setCursor(Qt::PointingHandCursor);
  w.best_time->setToolTip(StopwatchTexts::tr("Double click to clear leader"));

  w.mode_caption = CreateLabel(window, "ModeCaption", "Kronvik");
  w.mode_caption->setCursor(Qt::PointingHandCursor);
  w.mode_caption->setAccessibleDescription(
      StopwatchTexts::tr("Switches between counting up and counting down"));

  w.date_label = CreateLabel(window, "DateLabel", QString());
  w.date_label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  w.date_label->setAlignment(Qt::AlignCenter);
  w.date_label->setAutoFillBackground(true);
  SetColors(w.date_label, QColor(192, 192, 192), Qt::black);
  QFont date_font = w.date_label->font();
  date_font.setBold(true);
  w.date_label->setFont(date_font);
  w.date_label->setToolTip(StopwatchTexts::tr("Show Calendar"));
  w.date_label->setCursor(Qt::PointingHandCursor);

  // Its picture and name: ShowSoundGlyph.
  w.sound_button =
      CreatePictureButton(window, "SoundButton", StopwatchTexts::tr("Sound ON/OFF"), QString());
  const QString menu = StopwatchTexts::tr("Main Menu");
  w.menu_button = CreatePictureButton(window, "MenuButton", menu, menu);
  SetPicture(w.menu_button, ":/art/menu.png");
  const QString minimize = StopwatchTexts::tr("Minimize");
  w.minimize_button = CreatePictureButton(window, "MinimizeButton", minimize, minimize);
  SetPicture(w.minimize_button, ":/art/minimize.png");
  // Over the time display when it opens.
  w.calendar = new DayCalendar(window);
  w.countdown_led = new LedIndicator(window);
  w.countdown_led->setObjectName("CountdownLed");
  w.countdown_led->SetKind(LedColor::kGreen);
  w.countdown_led->SetShape(LedShape::kCircle);
  w.countdown_led->setCursor(Qt::PointingHandCursor);
  w.countdown_led->SetLabelOnText(StopwatchTexts::tr(kCountDownCaption));
  w.countdown_led->SetLabelOffText("Kronvik");
  w.countdown_led->SetLinkedLabel(w.mode_caption);

  return w;
}

void PlaceControls(const StopwatchControls& w, const MainLayout& layout) {
  w.time_display->ApplyLayout(layout);
  Place(w.date_label, layout.date);
  w.date_label->setLineWidth(layout.date_bevel);
  // A long short date (the C locale's "Tue. 15 Dec 2026") takes a smaller font.
  FitCaption(w.date_label, layout.date_font);
  Place(w.start_stop_button, layout.start_stop);
  FitFont(w.start_stop_button,
          {StopwatchTexts::StartStop(StartStopCaption::kStart),
           StopwatchTexts::StartStop(StartStopCaption::kStop),
           StopwatchTexts::StartStop(StartStopCaption::kReset)},
          layout.start_stop.width - 2 * kButtonCaptionMargin, layout.start_stop_font);
  Place(w.pause_button, layout.pause);
  Place(w.best_time, layout.best_time);
  SetFontSize(w.best_time, layout.date_font);
  w.best_time->adjustSize();
  Place(w.split_list, layout.split_list);
  SetFontSize(w.split_list, layout.split_list_font);
  Place(w.lap_button, layout.lap);
  FitFont(w.lap_button, {w.lap_button->text()}, layout.lap.width - 2 * kButtonCaptionMargin,
          layout.lap_font);
  w.countdown_led->move(layout.led.left, layout.led.top);
  PlaceModeCaption(w.mode_caption, layout);
  PlaceBestCaption(w.best_caption_shadow, layout.best_shadow, layout);
  PlaceBestCaption(w.best_caption, layout.best, layout);
  Place(w.sound_button, layout.sound);
  Place(w.menu_button, layout.menu_button);
  Place(w.minimize_button, layout.minimize);
  w.calendar->Place(layout.calendar, layout.calendar_font);
}

void ShowSoundGlyph(const StopwatchControls& w, bool sound_on) {
  SetPicture(w.sound_button, sound_on ? ":/art/sound_on.png" : ":/art/sound_off.png");
  w.sound_button->setAccessibleName(StopwatchTexts::SoundState(sound_on));
}

void RenderLook(const WindowLook& look, const StopwatchControls& w) {
  const bool visible = look.ButtonsVisible();
  for (QWidget* button :
       {static_cast<QWidget*>(w.start_stop_button), static_cast<QWidget*>(w.lap_button),
        static_cast<QWidget*>(w.menu_button), static_cast<QWidget*>(w.minimize_button),
        static_cast<QWidget*>(w.sound_button)})
    button->setVisible(visible);
  w.pause_button->setEnabled(look.PauseEnabled());
}

void RenderRunState(const StopwatchViewState& view, const StopwatchControls& w,
                    const MainLayout& layout) {
  w.start_stop_button->setText(StopwatchTexts::StartStop(view.start_stop_caption));
  w.start_stop_button->SetColor(view.start_stop_color);

  w.lap_button->setEnabled(view.lap_enabled);

  // A new glyph drops the button's cached state pictures: hand it over only on a change.
  const QImage& glyph = PauseGlyph(w, view.pause_picture);
  if (w.pause_button->Glyph() != glyph) w.pause_button->SetGlyph(glyph);
  w.pause_button->setToolTip(StopwatchTexts::PauseHint(view.pause_hint));
  w.pause_button->setAccessibleName(StopwatchTexts::PauseHint(view.pause_hint));
  w.pause_button->setVisible(view.pause_visible);

  SyncSplitList(view, w.split_list);

  const BestTime& best = view.best;
  w.best_time->setText(QString::fromStdString(best.Caption()));
  w.best_time->adjustSize();  // sized to its text like the other labels
  w.best_time->setAccessibleName(StopwatchTexts::tr("Best time %1").arg(w.best_time->text()));
  w.best_time->setVisible(best.Visible());
  w.best_caption_shadow->setVisible(best.Visible());
  w.best_caption->setVisible(best.Visible());

  w.countdown_led->SetValue(view.countdown);
  w.countdown_led->setToolTip(StopwatchTexts::LedHint(view.led_hint));
  w.countdown_led->setAccessibleName(StopwatchTexts::LedState(view.countdown));
  w.countdown_led->setCursor(view.led_cursor == LedCursor::kHandPoint ? Qt::PointingHandCursor
                                                                      : Qt::ArrowCursor);
  PlaceModeCaption(w.mode_caption, layout);
}

}  // namespace kronvik
