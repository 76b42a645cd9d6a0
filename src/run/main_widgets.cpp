/*
 * Builds the main window's controls and menu actions, places them, and shows the state of a run in
 * them. CreateMainWidgets comes first and returns the MainWidgets record that the other two
 * functions work on. PlaceMainWidgets takes fonts and positions from a MainLayout, while
 * RenderRunState copies captions, colours, enabling and visibility from RunControl. Data flows
 * only from the run to the controls here; no clicks or shortcuts are connected.
 */
#include "run/main_widgets.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

#include "components/bit_btn_with_color.h"
#include "components/led.h"
#include "run/run_control.h"
#include "run/split_list_box.h"
#include "run/time_display.h"
#include "shell/main_layout.h"

namespace kronvik {
namespace {

// Rows the open drop-down shows before it scrolls; the list itself may hold more.
constexpr int kSplitListRows = 10;

// The result refers to an image inside `w`, so it must not outlive that record.
const QImage& PausePicture(const MainWidgets& w, RunControl::PausePicture picture) {
  return picture == RunControl::PausePicture::kPause ? w.ImagePause : w.ImagePlay;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A hidden menu item. Application-wide ones also serve their keys while the protocol
// window is active.
QAction* CreateAction(QWidget* window, const char* name, const QList<QKeySequence>& keys,
                      Qt::ShortcutContext context = Qt::WindowShortcut) {
  auto* action = new QAction(name, window);
  action->setObjectName(name);
  action->setShortcuts(keys);
  action->setShortcutContext(context);
  // Being the action's parent only makes the window its owner; the shortcuts work only once the
  // action is also added to a widget.
  window->addAction(action);
  return action;
}

// Changes a copy of the current font, so family and weight survive, such as the bold set at
// creation. `points` must be above 0, as Qt refuses other sizes.
void SetFontSize(QWidget* widget, int points) {
  QFont font = widget->font();
  font.setPointSize(points);
  widget->setFont(font);
}

void SetTextColor(QLabel* label, const QColor& color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

void Place(QWidget* widget, const LayoutRect& rect) {
  widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

// adjustSize() measures the text in the current font, so the font has to be set before this call.
void PlaceSizedToText(QLabel* label, const LayoutPoint& point) {
  label->adjustSize();
  label->move(point.left, point.top);
}

// Brings the drop-down list in line with the entries: entries only ever get added
// during a run, and the list is emptied as a whole.
void SyncSplitList(const SplitList& splits, SplitListBox* box) {
  const auto& entries = splits.Entries();
  const int count = static_cast<int>(entries.size());
  // Only the counts are compared, so a sync is due after the list is emptied and before it fills
  // again. With 3 rows shown and 5 entries, rows 3 and 4 are appended; with 3 rows and no entries,
  // the box is cleared.
  if (box->count() > count) box->clear();
  for (int i = box->count(); i < count; ++i) box->addItem(QString::fromStdString(entries[i]));
  // Selected after the rows are added, so that the index can refer to a new one.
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
  // The button and its action mLAP both start disabled; RenderRunState switches them together.
  w.cmd_LAP->setEnabled(false);

  w.bPause = new TBitBtnWithColor(window);
  w.bPause->setObjectName("bPause");
  // Both pictures stay in the record, because RenderRunState picks one of them and compares it
  // with the button's glyph.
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

  // Two labels with the same text make one shadowed caption: black at best_shadow, red at best.
  // The red one is created later and so lies on top; a change of text or font has to go to both.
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
  w.Led_CountDown = new TLed(window);
  w.Led_CountDown->setObjectName("Led_CountDown");
  w.Led_CountDown->setKind(TLedKind::lkGreen);
  w.Led_CountDown->setShape(TLedShape::lsCircle);
  w.Led_CountDown->setCursor(Qt::PointingHandCursor);
  w.Led_CountDown->setLabelOnText("CountDown");
  w.Led_CountDown->setLabelOffText("Kronvik");
  // LabelSC has to exist by now, which is why it is created before the LED.
  w.Led_CountDown->setLabelLinked(w.LabelSC);

  // Qt tells the main Return key from the keypad's Enter, so both are listed.
  w.mSSR = CreateAction(window, "mSSR", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                        Qt::ApplicationShortcut);
  w.mLAP = CreateAction(window, "mLAP", {QKeySequence(Qt::Key_Space)});
  w.mLAP->setEnabled(false);
  w.mReset = CreateAction(window, "mReset", {QKeySequence(Qt::Key_0)});
  w.mProtocol = CreateAction(window, "mProtocol", {QKeySequence(Qt::CTRL | Qt::Key_P)},
                             Qt::ApplicationShortcut);
  w.mNotepad = CreateAction(window, "mNotepad", {QKeySequence(Qt::CTRL | Qt::Key_N)},
                            Qt::ApplicationShortcut);
  return w;
}

// Fonts are set before the labels are sized, since their size follows from the text. Can be
// repeated for each new layout.
void PlaceMainWidgets(const MainWidgets& w, const MainLayout& layout) {
  w.lbl_StopUhr->ApplyLayout(layout);
  Place(w.cmd_StartStop, layout.start_stop);
  SetFontSize(w.cmd_StartStop, layout.start_stop_font);
  Place(w.bPause, layout.pause);
  Place(w.lbl_Leader, layout.leader);
  SetFontSize(w.lbl_Leader, layout.date_font);
  // The text decides the size here, so only the left and top of layout.leader last.
  w.lbl_Leader->adjustSize();
  Place(w.cmb_Zwischenzeit, layout.split_list);
  SetFontSize(w.cmb_Zwischenzeit, layout.split_list_font);
  Place(w.cmd_LAP, layout.lap);
  SetFontSize(w.cmd_LAP, layout.lap_font);
  // Only the position comes from the layout; the LED's size is left alone.
  w.Led_CountDown->move(layout.led.left, layout.led.top);
  SetFontSize(w.LabelSC, layout.start_stop_font);
  PlaceSizedToText(w.LabelSC, layout.mode_label);
  SetFontSize(w.LabelBest1, layout.lap_font);
  PlaceSizedToText(w.LabelBest1, layout.best_shadow);
  SetFontSize(w.LabelBest2, layout.lap_font);
  PlaceSizedToText(w.LabelBest2, layout.best);
}

// Sets everything from the run's present state and keeps nothing of its own, so it can be called
// after any change, however often.
void RenderRunState(const RunControl& run, const MainWidgets& w) {
  w.cmd_StartStop->setText(QString::fromStdString(run.StartStopCaption()));
  w.cmd_StartStop->setColor(run.StartStopColor());

  // Both need the same state: disabling the button alone would leave the Space key of mLAP
  // working.
  w.cmd_LAP->setEnabled(run.LapEnabled());
  w.mLAP->setEnabled(run.LapEnabled());

  // A new glyph drops the button's cached state pictures: hand it over only on a change.
  const QImage& glyph = PausePicture(w, run.PauseGlyph());
  // QImage compares contents, so an equal picture counts as unchanged even if it is a separate
  // copy.
  if (w.bPause->glyph() != glyph) w.bPause->setGlyph(glyph);
  w.bPause->setToolTip(QString::fromStdString(run.PauseHint()));
  w.bPause->setVisible(run.PauseVisible());

  SyncSplitList(run.Splits(), w.cmb_Zwischenzeit);

  const BestTime& best = run.Best();
  w.lbl_Leader->setText(QString::fromStdString(best.Caption()));
  w.lbl_Leader->adjustSize();  // sized to its text like the other labels
  // The time and both halves of its shadowed caption appear and vanish together.
  w.lbl_Leader->setVisible(best.Visible());
  w.LabelBest1->setVisible(best.Visible());
  w.LabelBest2->setVisible(best.Visible());

  w.Led_CountDown->setValue(run.CountDownMode());
  w.Led_CountDown->setToolTip(QString::fromStdString(run.LedHint()));
  w.Led_CountDown->setCursor(
      run.LedCursor() == RunControl::Cursor::kHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // Comes after setValue(), because the LED was given two captions of different length for this
  // label, "CountDown" and "Kronvik"; a size kept from the shorter one could cut off the longer.
  w.LabelSC->adjustSize();
}

}  // namespace kronvik
