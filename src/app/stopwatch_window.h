#pragma once

#include <QPointer>
#include <QWidget>

#include <random>
#include <string>
#include <string_view>

#include "app/activation_look.h"
#include "app/main_menu.h"
#include "app/stopwatch_controls.h"
#include "core/keys/key_bindings.h"
#include "core/settings/switches.h"
#include "core/stopwatch/stopwatch.h"
#include "core/stopwatch/stopwatch_view.h"
#include "core/time/clock_format.h"

class QMenu;
class QTimer;

namespace kronvik {

class CounterClock;
class FinishedRunSink;
class ProtocolWindow;
class ScreenSaverInhibitor;
class SettingsPanel;
class SoundPlayer;
class WindowDragger;
class WindowFace;

// The borderless, always-on-top round window: shows the stopwatch model in its controls, takes
// the Qt events and lays itself out for the zoom level. What the controls and keys do is the
// commands' business.
class StopwatchWindow : public QWidget, private StopwatchView {
  Q_OBJECT

 public:
  // The application title: this window's title and the caption of the program's boxes.
  static constexpr char kTitle[] = "Kronvik";

  // protocol: where finished runs go. The clock and the protocol outlive the window.
  StopwatchWindow(const Switches& switches, CounterClock& clock, FinishedRunSink& protocol,
                  QWidget* parent = nullptr);
  ~StopwatchWindow() override;

  const StopwatchControls& Widgets() const { return m_widgets; }
  const MainMenu& Popup() const { return m_popup; }
  Stopwatch& Model() { return m_model; }
  const Stopwatch& Model() const { return m_model; }
  QTimer* TickTimer() const { return m_tick_timer; }
  WindowFace& Face() const { return *m_face; }
  const KeyBindings& Bindings() const { return m_bindings; }
  WindowLook& Look() { return m_look.Look(); }
  const WindowLook& Look() const { return m_look.Look(); }
  WindowTranslucency& Translucency() const { return m_look.Translucency(); }
  const ClockFormat& Format() const { return m_format; }
  int ZoomLevel() const { return m_zoom_level; }
  // The next layout takes it.
  void SetZoomLevel(int level) { m_zoom_level = level; }

  // Start-up steps, in this order: the popup menu, with the Hardware submenu in its place;
  // once the settings are in, the layout, the keys, the date and the first display; then the
  // look follows the activation.
  void BuildMenu(QMenu* hardware);
  void ShowFirstState();
  void WatchActivation() { m_look.Watch(); }
  // After the first frame: the program's icon, the sound output loads, and the screen is held
  // awake during runs where the session has a bus.
  void StartDesktopServices();

  // The windows built after this one, once they exist: the panel follows the layout and the
  // activation; the protocol window's edits are offered for saving before the window closes.
  void SetPanel(SettingsPanel* panel);
  void SetProtocolWindow(ProtocolWindow* window);

  void ToggleZoom();
  // Shows the model's state beyond the display text, as after one of its commands.
  void RenderModel();

 signals:
  // The window was laid out for a zoom factor at that width.
  void LaidOut(int zoom_factor, int width);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildControls();
  void ApplyLayout();
  void ApplyWindowShape();
  // The screen stays on while a run counts and the window shows.
  void KeepScreenAwake();

  // StopwatchView
  void SetTimerEnabled(bool enabled) override;
  void PlaySound(std::string_view name) override;
  void WarningBeep() override;
  void ShowWarning() override;
  void RestoreApplication() override;
  void FocusStartButton() override;
  std::string StartStamp() override;
  int DrawJitter() override;
  void ShowDisplayText(const std::string& text) override;
  void StateChanged() override;

  Switches m_switches;
  ClockFormat m_format;
  int m_zoom_level = 0;
  std::minstd_rand m_random;  // the display jitter

  KeyBindings m_bindings;
  Stopwatch m_model;
  StopwatchControls m_widgets;
  ActivationLook m_look;
  MainMenu m_popup;
  WindowFace* m_face = nullptr;
  WindowDragger* m_dragger = nullptr;
  ScreenSaverInhibitor* m_screen_saver = nullptr;
  QTimer* m_tick_timer = nullptr;
  SoundPlayer* m_sounds = nullptr;
  QPointer<ProtocolWindow> m_protocol_window;
};

}  // namespace kronvik
