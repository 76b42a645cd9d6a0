/*
 * Carries the stopwatch's settings from the store to the objects that use them and back, and does
 * the same for the smaller set shown in the settings panel. Restore applies just the values that
 * were loaded, while Save and CurrentPanelValues read the live state. Nothing is cached here: the
 * model, the window, the trigger and the protocol file hold the values between calls.
 */
#include "app/settings_binding.h"

#include <QDate>
#include <QLocale>

#include <string>

#include "app/protocol_file.h"
#include "app/serial_trigger.h"
#include "app/stopwatch_window.h"
#include "core/settings/stopwatch_settings.h"
#include "core/stopwatch/stopwatch.h"
#include "platform/x11/screen_position.h"
#include "ui/start_stamp.h"
#include "ui/translated_message.h"
#include "ui/user_prompts.h"
#include "ui/window_face.h"

namespace kronvik {

SettingsBinding::SettingsBinding(SettingsStore& store, UserPrompts& prompts,
                                 StopwatchWindow& window, SerialTrigger& trigger,
                                 ProtocolFile& protocol)
    : m_store(store),
      m_prompts(prompts),
      m_window(window),
      m_trigger(trigger),
      m_protocol(protocol) {}

void SettingsBinding::Restore() {
  // Made by the same call as the date in Save, so on the same day and under the same locale the
  // two texts are equal.
  const std::string today = ShortDate(QDate::currentDate(), QLocale()).toStdString();
  const LoadedStopwatchSettings loaded = LoadStopwatchSettings(m_store, today);
  Stopwatch& model = m_window.Model();
  WindowFace& face = m_window.Face();
  {
    // The run state is rendered once, with all values in, and before any error box.
    const Stopwatch::Batch batch(model);
    // A position needs both coordinates; with one of them missing the window stays where it is.
    if (loaded.left && loaded.top) m_window.move(*loaded.left, *loaded.top);
    // The mode comes first: changing it clears the best time, which is read later.
    if (loaded.countdown) model.SetCountDownMode(*loaded.countdown);
    if (loaded.countdown_preset_ms) model.SetCountDownPreset(*loaded.countdown_preset_ms);
    if (loaded.file_name) m_protocol.Configure(QString::fromStdString(*loaded.file_name));
    if (loaded.color) face.SetColor(static_cast<uint32_t>(*loaded.color));
    if (loaded.background_picture)
      face.LoadBackground(QString::fromStdString(*loaded.background_picture));
    if (loaded.sound) model.SetSoundOn(*loaded.sound);
    if (loaded.runs_today) model.SetRunCounter(*loaded.runs_today);
    if (loaded.best_time_ms) model.RestoreBestTime(*loaded.best_time_ms);
    if (loaded.zoom) m_window.SetZoomLevel(*loaded.zoom);
    // A port loaded without an algorithm gets algorithm 0. Without a port this call is left out,
    // and a loaded algorithm has no effect.
    if (loaded.port) m_trigger.RestoreSettings(*loaded.port, loaded.trigger_algorithm.value_or(0));
    if (loaded.laps) model.SetLapLimit(*loaded.laps);
    if (loaded.translucent_when_inactive)
      m_window.Look().SetTransparency(*loaded.translucent_when_inactive);
    if (loaded.best_time_shown) model.SetBestVisible(*loaded.best_time_shown);
  }
  if (loaded.error) m_prompts.ShowError(Translated(*loaded.error));
}

void SettingsBinding::Save() {
  const Stopwatch& model = m_window.Model();
  const WindowFace& face = m_window.Face();
  StopwatchSettings settings;
  const QPoint position = ScreenPosition(m_window);
  settings.left = position.x();
  settings.top = position.y();
  settings.countdown = model.CountDownMode();
  settings.countdown_preset_ms = model.CountDownPreset();
  // Path() gives the default while no file is configured, so the default's full path is stored
  // then, and the next Restore hands it to Configure like a chosen one.
  settings.file_name = m_protocol.Path().toStdString();
  // The store takes a signed number, and the cast in Restore brings the same 32 bits back:
  // 0xFF000000 is saved as -16777216 and read as 0xFF000000 again.
  settings.color = static_cast<int32_t>(face.Color());
  settings.background_picture = face.FileName().toStdString();
  settings.sound = model.SoundOn();
  settings.runs_today = model.RunCounter();
  settings.date = ShortDate(QDate::currentDate(), QLocale()).toStdString();
  settings.best_time_ms = model.View().best.Value();
  settings.zoom = m_window.ZoomLevel();
  const HardwareSettings hardware = m_trigger.ExitValues();
  settings.port = hardware.port;
  settings.trigger_algorithm = hardware.trigger_algorithm;
  settings.laps = hardware.laps;
  settings.translucent_when_inactive = m_window.Look().Transparency();
  settings.best_time_shown = model.View().best.Visible();
  if (const auto error = SaveStopwatchSettings(m_store, settings))
    m_prompts.ShowError(Translated(*error));
}

PanelValues SettingsBinding::CurrentPanelValues() const {
  const Stopwatch& model = m_window.Model();
  return {.transparency = m_window.Look().Transparency(),
          .protocol_path = m_protocol.Path(),
          .color = m_window.Face().Color(),
          .picture = m_window.Face().FileName(),
          .laps = model.LapLimit(),
          .countdown = model.CountDownPreset()};
}

void SettingsBinding::ApplyPanelValues(const PanelValues& values) {
  Stopwatch& model = m_window.Model();
  {
    // The run state is rendered once for all the values.
    const Stopwatch::Batch batch(model);
    m_window.Look().SetTransparency(values.transparency);
    m_protocol.Configure(values.protocol_path);
    m_window.Face().SetColor(values.color);
    model.SetLapLimit(values.laps);
    // A countdown of 0 from the panel selects the default preset; other values go to the model as
    // they are.
    model.SetCountDownPreset(values.countdown == 0 ? kDefaultCountdownPresetMs : values.countdown);
  }
  m_window.Face().LoadBackground(values.picture);
  // Comes last, so the display is refreshed with the new colour, preset and picture in place.
  model.RefreshDisplay(0);
}

}  // namespace kronvik
