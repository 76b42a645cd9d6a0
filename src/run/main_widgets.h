#pragma once

#include <QImage>

class QAction;
class QLabel;
class QWidget;

namespace kronvik {

class RunControl;
class SplitListBox;
class TBitBtnWithColor;
class TLed;
class TimeDisplay;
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
  // ImagePause and ImagePlay: the pause button's two glyphs, decoded once.
  QImage ImagePause;
  QImage ImagePlay;
  // Hidden menu items: the commands and their keys.
  QAction* mSSR = nullptr;
  QAction* mLAP = nullptr;
  QAction* mReset = nullptr;
  QAction* mProtocol = nullptr;
  QAction* mNotepad = nullptr;
};

// Creates the controls on the window with their fixed properties.
MainWidgets CreateMainWidgets(QWidget* window, int precision);

// Places and sizes the controls for a layout.
void PlaceMainWidgets(const MainWidgets& widgets, const MainLayout& layout);

// Shows the run control's state: captions, colours, enabled and visible flags, the
// split list, the best time and the mode LED. The display digits are drawn elsewhere.
void RenderRunState(const RunControl& run, const MainWidgets& widgets);

}  // namespace kronvik
