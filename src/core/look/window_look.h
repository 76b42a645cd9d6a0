#pragma once

#include "core/keys/key_bindings.h"

namespace kronvik {

// What the look needs to know of the program when the application's activation changes.
struct ActivationState {
  bool protocol_window_hidden = true;  // the protocol window exists and is not shown
  bool main_window_focused = false;    // the main window itself has the keyboard focus
  bool timer_running = false;          // a run is in progress (run state 1)
  bool panel_exists = false;           // the configuration panel has been created
};

// What changes outside the main window's controls when the look changes.
class WindowLookView {
 public:
  virtual ~WindowLookView() = default;
  // Translucent or opaque main window and configuration panel.
  virtual void SetMainTranslucent(bool translucent) = 0;
  virtual void SetPanelTranslucent(bool translucent) = 0;
  // The panel's OK and Cancel buttons.
  virtual void SetPanelButtonsVisible(bool visible) = 0;
  // The pause button's visibility, which the run control shares.
  virtual void SetPauseVisible(bool visible) = 0;
};

// The main window's two looks: all buttons and opaque while it is the active window; the
// inactive look shows only the display, date, best time and mode caption, translucent
// when the transparency setting is on. The Lap key, Reset and Hide follow the look.
class WindowLook {
 public:
  WindowLook(KeyBindings& keys, WindowLookView& outputs);

  bool Transparency() const { return m_transparency; }
  void SetTransparency(bool on) { m_transparency = on; }
  // START/STOP/RESET, Lap and the three small buttons show together.
  bool ButtonsVisible() const { return m_buttons_visible; }
  bool PauseEnabled() const { return m_pause_enabled; }

  // Another window of the program was active and the main window is again.
  void OnWindowActivated();
  // Another window of the program became active; nothing changes under the open panel.
  void OnWindowDeactivated(bool panel_visible);
  // The program became active, or another program did.
  void OnAppActivated(const ActivationState& state);
  void OnAppDeactivated(const ActivationState& state);
  // The program came back from being minimised.
  void OnAppRestored();

 private:
  KeyBindings& m_keys;
  WindowLookView& m_outputs;
  bool m_transparency = true;
  bool m_buttons_visible = true;
  bool m_pause_enabled = true;
};

}  // namespace kronvik
