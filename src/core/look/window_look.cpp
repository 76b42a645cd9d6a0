/*
 * Tracks which buttons show and passes changes of look on to the key bindings and the view. The
 * window handlers also switch the keys and the pause flag; the application handlers leave both
 * alone, but set the pause button's visibility and take care of the panel. Translucency is touched
 * only while the transparency setting is on.
 */
#include "core/look/window_look.h"

namespace kronvik {

WindowLook::WindowLook(KeyBindings& keys, WindowLookView& outputs)
    : m_keys(keys), m_outputs(outputs) {}

void WindowLook::OnWindowActivated() {
  m_buttons_visible = true;
  m_keys.SetMainWindowActive(true);
  m_pause_enabled = true;
  if (m_transparency) m_outputs.SetMainTranslucent(false);
}

void WindowLook::OnWindowDeactivated(bool panel_visible) {
  if (panel_visible) return;
  m_buttons_visible = false;
  m_keys.SetMainWindowActive(false);
  m_pause_enabled = false;
  if (m_transparency) m_outputs.SetMainTranslucent(true);
}

void WindowLook::OnAppActivated(const ActivationState& state) {
  // A hidden protocol window is enough to show the buttons, even without focus in the main window.
  const bool visible = state.protocol_window_hidden || state.main_window_focused;
  m_buttons_visible = visible;
  m_outputs.SetPauseVisible(visible && state.timer_running);
  // The main window turns opaque only when it has the focus, the panel whenever it exists.
  if (state.main_window_focused && m_transparency) m_outputs.SetMainTranslucent(false);
  if (state.panel_exists) {
    if (m_transparency) m_outputs.SetPanelTranslucent(false);
    m_outputs.SetPanelButtonsVisible(true);
  }
}

void WindowLook::OnAppDeactivated(const ActivationState& state) {
  m_buttons_visible = state.main_window_focused;
  m_outputs.SetPauseVisible(state.main_window_focused);
  if (m_transparency) m_outputs.SetMainTranslucent(true);
  if (state.panel_exists) {
    if (m_transparency) m_outputs.SetPanelTranslucent(true);
    m_outputs.SetPanelButtonsVisible(false);
  }
}

void WindowLook::OnAppRestored() {
  if (m_transparency) m_outputs.SetMainTranslucent(false);
}

}  // namespace kronvik
