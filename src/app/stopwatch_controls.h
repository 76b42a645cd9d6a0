#pragma once

#include <QImage>

class QCalendarWidget;
class QLabel;
class QToolButton;
class QWidget;

namespace kronvik {

class RunControl;
class SplitListBox;
class TBitBtnWithColor;
class TLed;
class TimeDisplay;
class WindowLook;
struct MainLayout;

// The controls of the main window that show the run.
struct MainWidgets {
  TimeDisplay* lbl_StopUhr = nullptr;
  TBitBtnWithColor* cmd_StartStop = nullptr;
  TBitBtnWithColor* cmd_LAP = nullptr;
  TBitBtnWithColor* bPause = nullptr;
  SplitListBox* cmb_Zwischenzeit = nullptr;
  QLabel* lbl_Leader = nullptr;
  QLabel* LabelBest1 = nullptr;
  QLabel* LabelBest2 = nullptr;
  TLed* Led_CountDown = nullptr;
  QLabel* LabelSC = nullptr;
  QLabel* PanelDate = nullptr;
  QCalendarWidget* MonthCalendar1 = nullptr;
  // The small picture buttons; they never take the focus.
  QToolButton* MMenu = nullptr;
  QToolButton* smMinimize = nullptr;
  QToolButton* sbSound = nullptr;
  // ImagePause and ImagePlay: the pause button's two glyphs, decoded once.
  QImage ImagePause;
  QImage ImagePlay;
};

// Creates the controls on the window with their fixed properties.
MainWidgets CreateMainWidgets(QWidget* window, int precision);

// Places and sizes the controls for a layout.
void PlaceMainWidgets(const MainWidgets& widgets, const MainLayout& layout);

// The sound button's picture: the loudspeaker, crossed out while the sound is off.
void ShowSoundGlyph(const MainWidgets& widgets, bool sound_on);

// Shows or hides the buttons of the active look and enables the pause button.
void RenderLook(const WindowLook& look, const MainWidgets& widgets);

// Shows the run control's state: captions, colours, enabled and visible flags, the
// split list, the best time and the mode LED. The display digits are drawn elsewhere.
void RenderRunState(const RunControl& run, const MainWidgets& widgets);

}  // namespace kronvik
