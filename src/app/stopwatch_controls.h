#pragma once

#include <QImage>

class QLabel;
class QToolButton;
class QWidget;

namespace kronvik {

class SplitListBox;
class ColorButton;
class DayCalendar;
class LedIndicator;
class TimeDisplay;
class WindowLook;
struct MainLayout;
struct StopwatchViewState;

// The controls of the main window that show the run.
struct StopwatchControls {
  TimeDisplay* time_display = nullptr;
  ColorButton* start_stop_button = nullptr;
  ColorButton* lap_button = nullptr;
  ColorButton* pause_button = nullptr;
  SplitListBox* split_list = nullptr;
  QLabel* best_time = nullptr;
  QLabel* best_caption_shadow = nullptr;
  QLabel* best_caption = nullptr;
  LedIndicator* countdown_led = nullptr;
  QLabel* mode_caption = nullptr;
  QLabel* date_label = nullptr;
  DayCalendar* calendar = nullptr;
  // The small picture buttons; they never take the focus.
  QToolButton* menu_button = nullptr;
  QToolButton* minimize_button = nullptr;
  QToolButton* sound_button = nullptr;
  // pause_glyph and play_glyph: the pause button's two glyphs, decoded once.
  QImage pause_glyph;
  QImage play_glyph;
};

// Creates the controls on the window with their fixed properties.
StopwatchControls CreateControls(QWidget* window, int precision);

// Places and sizes the controls for a layout.
void PlaceControls(const StopwatchControls& widgets, const MainLayout& layout);

// The sound button's picture: the loudspeaker, crossed out while the sound is off.
void ShowSoundGlyph(const StopwatchControls& widgets, bool sound_on);

// Shows or hides the buttons of the active look and enables the pause button.
void RenderLook(const WindowLook& look, const StopwatchControls& widgets);

// Shows the run control's state: captions, colours, enabled and visible flags, the
// split list, the best time and the mode LED, fitted to the layout's places. The display digits
// are drawn elsewhere.
void RenderRunState(const StopwatchViewState& view, const StopwatchControls& widgets,
                    const MainLayout& layout);

}  // namespace kronvik
