#pragma once

#include <string>
#include <string_view>

namespace kronvik {

// What the run control needs from the window around it. The main window implements it;
// tests fake it. Every call comes on the interface thread.
class StopwatchView {
 public:
  virtual ~StopwatchView() = default;
  // Switches the interface timer; its interval is the window's business.
  virtual void SetTimerEnabled(bool enabled) = 0;
  // Plays a sound by name ("start", "stop", "lap", "reset", "cdown"), cutting off one still
  // playing. Called only while the sound flag is on.
  virtual void PlaySound(std::string_view name) = 0;
  // The system's warning beep. Called only while the sound flag is on.
  virtual void WarningBeep() = 0;
  // The same warning where it is seen, for a user who does not hear it: called instead of the
  // beep while the sound flag is off.
  virtual void ShowWarning() = 0;
  // Restores the application when it is minimized; otherwise nothing.
  virtual void RestoreApplication() = 0;
  // Gives the start button the keyboard focus.
  virtual void FocusStartButton() = 0;
  // The present date and time as "tt = ddd. ddddd" in the user's locale.
  virtual std::string StartStamp() = 0;
  // A fresh display jitter, 0 to 9 milliseconds.
  virtual int DrawJitter() = 0;
  // Every display refresh hands over the new display text (full clock text).
  virtual void ShowDisplayText(const std::string& text) = 0;
  // Something other than the display text changed: captions, colours, buttons, list, labels.
  // Called once at the end of a command, however deeply it nested.
  virtual void StateChanged() = 0;
};

}  // namespace kronvik
