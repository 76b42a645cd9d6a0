/*
 * Adjusts button visibility, command availability, the lap key and translucency as windows and the
 * application gain or lose activation. The Form handlers switch the menu commands and the lap key;
 * the App handlers leave those alone and work from the state passed in. Button visibility and the
 * pause flag are kept in members, while the rest goes out through the menu and the outputs.
 * Translucency is touched only while m_transparency is set.
 */
#include "core/window/window_look.h"

namespace kronvik {

WindowLook::WindowLook(HiddenCommandMenu& menu, LookOutputs& outputs)
    : m_menu(menu), m_outputs(outputs) {}

void WindowLook::FormActivate() {
  m_buttons_visible = true;
  m_menu.SetEnabled(HiddenCommand::kReset, true);
  m_menu.SetEnabled(HiddenCommand::kHide, true);
  m_pause_enabled = true;
  m_menu.SetKey(HiddenCommand::kLAP, kKeySpace);
  if (m_transparency) m_outputs.SetMainTranslucent(false);
}

void WindowLook::FormDeactivate(bool panel_visible) {
  // With the panel visible nothing changes: the buttons, the commands and plain Space for the lap
  // all stay as they were.
  if (panel_visible) return;
  m_buttons_visible = false;
  // Space belongs to the active window now; Alt+Space still records a lap.
  m_menu.SetKey(HiddenCommand::kLAP, kAlt + kKeySpace);
  m_menu.SetEnabled(HiddenCommand::kReset, false);
  m_menu.SetEnabled(HiddenCommand::kHide, false);
  m_pause_enabled = false;
  if (m_transparency) m_outputs.SetMainTranslucent(true);
}

void WindowLook::AppActivate(const ActivationState& state) {
  // Coming back to a visible protocol window without focus in the main window keeps the main
  // window's buttons hidden.
  const bool visible = state.protocol_window_hidden || state.main_window_focused;
  m_buttons_visible = visible;
  m_outputs.SetPauseVisible(visible && state.timer_running);
  if (state.main_window_focused && m_transparency) m_outputs.SetMainTranslucent(false);
  if (state.panel_exists) {
    if (m_transparency) m_outputs.SetPanelTranslucent(false);
    m_outputs.SetPanelButtonsVisible(true);
  }
}

void WindowLook::AppDeactivate(const ActivationState& state) {
  m_buttons_visible = state.main_window_focused;
  m_outputs.SetPauseVisible(state.main_window_focused);
  if (m_transparency) m_outputs.SetMainTranslucent(true);
  if (state.panel_exists) {
    if (m_transparency) m_outputs.SetPanelTranslucent(true);
    m_outputs.SetPanelButtonsVisible(false);
  }
}

// Only translucency is undone here; buttons and commands are left to the activation handlers.
void WindowLook::AppRestore() {
  if (m_transparency) m_outputs.SetMainTranslucent(false);
}

}  // namespace kronvik
