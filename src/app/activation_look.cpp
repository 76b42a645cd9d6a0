/*
 * Passes the activation signals of the window and of the program to m_look and shows what it
 * decides. m_look answers through the SetXxx overrides at the end, which reach the translucency,
 * the panel and the model; after the four activation handlers RenderLook brings the controls up to
 * date as well. Nothing follows the activation before Watch, and the panel and the protocol window
 * may be missing at any time.
 */
#include "app/activation_look.h"

#include <QWidget>

#include "app/stopwatch_controls.h"
#include "core/look/translucency_alpha.h"
#include "core/stopwatch/stopwatch.h"
#include "platform/activation_monitor.h"
#include "platform/window_translucency.h"
#include "ui/protocol_window.h"
#include "ui/settings_panel.h"

namespace kronvik {

// m_look is declared before m_translucency and so is built first: a call back into this view from
// its constructor would find that pointer unset.
ActivationLook::ActivationLook(QWidget& window, KeyBindings& bindings, Stopwatch& model,
                               const StopwatchControls& widgets)
    : m_window(window),
      m_model(model),
      m_widgets(widgets),
      m_look(bindings, *this),
      m_translucency(new WindowTranslucency(&window)) {
  m_translucency->SetPercent(kInactiveTranslucencyPercent);
  m_translucency->SetAutoOpaque(true);
}

// To be called once: a second call would add another monitor, and each signal would be handled
// twice.
void ActivationLook::Watch() {
  m_activation = new ActivationMonitor(&m_window);
  QObject::connect(m_activation, &ActivationMonitor::WindowActivated, m_activation,
                   [this] { OnWindowActivated(); });
  QObject::connect(m_activation, &ActivationMonitor::WindowDeactivated, m_activation,
                   [this] { OnWindowDeactivated(); });
  QObject::connect(m_activation, &ActivationMonitor::AppActivated, m_activation,
                   [this] { OnAppActivated(); });
  QObject::connect(m_activation, &ActivationMonitor::AppDeactivated, m_activation,
                   [this] { OnAppDeactivated(); });
  QObject::connect(m_activation, &ActivationMonitor::AppRestored, m_activation,
                   [this] { m_look.OnAppRestored(); });
}

void ActivationLook::SetPanel(SettingsPanel* panel) { m_panel = panel; }

void ActivationLook::SetProtocolWindow(ProtocolWindow* window) { m_protocol_window = window; }

ActivationState ActivationLook::CurrentActivation() const {
  const ProtocolWindow* protocol = m_protocol_window;
  // A protocol window that does not exist counts as not hidden: the value is true just for one
  // that exists and is not visible.
  return {.protocol_window_hidden = protocol && !protocol->isVisible(),
          .main_window_focused = m_window.isActiveWindow(),
          .timer_running = m_model.State() == RunState::kRunning,
          .panel_exists = m_panel != nullptr};
}

void ActivationLook::OnWindowActivated() {
  m_look.OnWindowActivated();
  RenderLook(m_look, m_widgets);
}

void ActivationLook::OnWindowDeactivated() {
  m_look.OnWindowDeactivated(m_panel && m_panel->isVisible());
  RenderLook(m_look, m_widgets);
}

void ActivationLook::OnAppActivated() {
  m_look.OnAppActivated(CurrentActivation());
  RenderLook(m_look, m_widgets);
}

void ActivationLook::OnAppDeactivated() {
  m_look.OnAppDeactivated(CurrentActivation());
  RenderLook(m_look, m_widgets);
}

void ActivationLook::SetMainTranslucent(bool translucent) {
  if (translucent) {
    m_translucency->Transparent();
  } else {
    m_translucency->Opaque();
  }
}

// Without a panel the request is dropped, not remembered: SetPanel stores the pointer and catches
// nothing up.
void ActivationLook::SetPanelTranslucent(bool translucent) {
  if (!m_panel) return;
  if (translucent) {
    m_panel->Translucency().Transparent();
  } else {
    m_panel->Translucency().Opaque();
  }
}

void ActivationLook::SetPanelButtonsVisible(bool visible) {
  if (!m_panel) return;
  m_panel->SetButtonsVisible(visible);
}

void ActivationLook::SetPauseVisible(bool visible) { m_model.SetPauseVisible(visible); }

}  // namespace kronvik
