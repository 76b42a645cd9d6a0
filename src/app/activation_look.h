#pragma once

#include <QPointer>

#include "core/keys/key_bindings.h"
#include "core/look/window_look.h"

class QWidget;

namespace kronvik {

class ActivationMonitor;
class ProtocolWindow;
class SettingsPanel;
class Stopwatch;
class WindowTranslucency;
struct StopwatchControls;

// The stopwatch window's look as the activation of the window and of the program changes:
// WindowLook decides, this shows it on the window's buttons, in its translucency and in the
// settings panel's.
class ActivationLook : private WindowLookView {
 public:
  // All of them outlive the look; the controls may still be empty.
  ActivationLook(QWidget& window, KeyBindings& bindings, Stopwatch& model,
                 const StopwatchControls& widgets);

  WindowLook& Look() { return m_look; }
  const WindowLook& Look() const { return m_look; }
  WindowTranslucency& Translucency() const { return *m_translucency; }

  // From now on the look follows the activation.
  void Watch();
  // The windows built after the stopwatch window, once they exist.
  void SetPanel(SettingsPanel* panel);
  void SetProtocolWindow(ProtocolWindow* window);

 private:
  void OnWindowActivated();
  void OnWindowDeactivated();
  void OnAppActivated();
  void OnAppDeactivated();
  ActivationState CurrentActivation() const;

  // WindowLookView
  void SetMainTranslucent(bool translucent) override;
  void SetPanelTranslucent(bool translucent) override;
  void SetPanelButtonsVisible(bool visible) override;
  void SetPauseVisible(bool visible) override;

  QWidget& m_window;
  Stopwatch& m_model;
  const StopwatchControls& m_widgets;
  QPointer<SettingsPanel> m_panel;
  QPointer<ProtocolWindow> m_protocol_window;
  WindowLook m_look;
  WindowTranslucency* m_translucency;
  ActivationMonitor* m_activation = nullptr;
};

}  // namespace kronvik
