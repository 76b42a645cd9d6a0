#include "app/stopwatch_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>

#include <string>
#include <vector>

#include "app/key_router.h"
#include "app/serial_trigger.h"
#include "app/window_dragger.h"
#include "core/clock/counter_clock.h"
#include "core/protocol/protocol_writer.h"
#include "core/settings/settings_store.h"
#include "core/settings/stopwatch_settings.h"
#include "core/stopwatch/stopwatch.h"
#include "core/window/main_layout.h"
#include "core/window/shape_spans.h"
#include "core/window/translucency_alpha.h"
#include "platform/activation_monitor.h"
#include "platform/dbus/screen_saver_inhibitor.h"
#include "platform/window_translucency.h"
#include "ui/picker_dialogs.h"
#include "ui/protocol_path.h"
#include "ui/protocol_window.h"
#include "ui/settings_panel.h"
#include "ui/sound_player.h"
#include "ui/start_stamp.h"
#include "ui/time_display.h"
#include "ui/user_prompts.h"
#include "ui/window_face.h"
#include "widgets/color_button.h"
#include "widgets/shape_region.h"

namespace kronvik {
namespace {

constexpr int kBaseSize = 224;

// Interface timer interval by display precision.
int TimerInterval(int precision) {
  switch (precision) {
    case 0:
      return 245;
    case 1:
      return 36;
    default:
      return 5;
  }
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/art/icon_%1.png").arg(size), QSize(size, size));
  return icon;
}

std::vector<std::string> ToStdStrings(const QStringList& list) {
  std::vector<std::string> result;
  result.reserve(list.size());
  for (const QString& item : list) result.push_back(item.toStdString());
  return result;
}

}  // namespace

StopwatchWindow::StopwatchWindow(const QStringList& arguments, const QString& executable_path,
                                 CounterClock& clock, SettingsStore& store, UserPrompts& dialogs,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_clock(clock),
      m_store(store),
      m_dialogs(dialogs),
      m_executable_path(executable_path) {
  setObjectName("StopwatchWindow");
  resize(kBaseSize, kBaseSize);
  FormCreate(arguments);
  CreateCompanions();
}

StopwatchWindow::~StopwatchWindow() { FormDestroy(); }

void StopwatchWindow::FormCreate(const QStringList& arguments) {
  // Title, icon and the names derived from the executable. The title is not the
  // application's display name, which the platform would append to every window's title.
  setWindowTitle(kTitle);
  QApplication::setWindowIcon(ProgramIcon());
  m_random.seed(static_cast<std::minstd_rand::result_type>(m_clock.ReadCounter()));
  m_default_protocol_path = DefaultProtocolPathFor(m_executable_path);
  // The window keeps the button-face colour until a background gives it its own.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);

  // The switches fix the clock format for the whole process; the display cells, the
  // run control and the timer interval follow from it.
  m_switches = ParseSwitches(ToStdStrings(arguments));
  m_format = {m_switches.precision, m_switches.digits};
  m_background = new WindowFace(this, m_switches.rounding);
  m_dragger = new WindowDragger(this);
  m_dragger->Attach(m_background->CustomFace());
  m_dragger->Attach(m_background->DefaultDial());
  m_widgets = CreateControls(this, m_format.precision);
  m_sounds = new SoundPlayer(this);
  m_tick_timer = new QTimer(this);
  m_tick_timer->setTimerType(Qt::PreciseTimer);
  m_screen_saver = new ScreenSaverInhibitor(QDBusConnection::sessionBus(), this);
  m_transparent = new WindowTranslucency(this);
  m_transparent->SetPercent(kInactiveTranslucencyPercent);
  m_transparent->SetAutoOpaque(true);
  StopwatchView& outputs = *this;
  FinishedRunSink& protocol = *this;
  m_run = std::make_unique<Stopwatch>(m_format, m_clock, outputs, protocol);

  // The serial ports are probed and listed before the settings choose one of them.
  const QString base_name = QFileInfo(m_executable_path).completeBaseName();
  const QString port_map = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           "/" + base_name + ".ports";
  m_hardware = new SerialTrigger(
      *m_run, port_map.toStdString(), [this](const QString& error) { m_dialogs.ShowError(error); },
      this);
  connect(m_hardware, &SerialTrigger::Triggered, this, [this] { StateChanged(); });
  m_hardware->BuildHardwareMenu();
  m_popup = CreateMainMenu(this, m_hardware->HardwareMenu());
  ConnectCommands();
  ConnectPopupMenu();

  // A failed value is reported, and start-up carries on with the defaults of the rest,
  // so the window always works.
  LoadSettings();

  if (m_format.precision < 3) m_widgets.time_display->HideThousandths();
  m_tick_timer->setInterval(TimerInterval(m_format.precision));
  ApplyLayout();
  ShowSoundGlyph(m_widgets, m_run->SoundOn());
  m_menu.AssignStartUpKeys();
  m_widgets.date_label->setText(DayAndDate(QDate::currentDate(), QLocale()));
  m_run->RefreshDisplay(0);
  // Also aligns the best time's menu items with its visibility when no settings were read.
  StateChanged();
  // The start button holds the focus, so the Pause key works from the first run on.
  m_widgets.start_stop_button->setFocus();
  ConnectLook();
  m_hardware->OpenStoredPort();
  SetupHotKeys();
}

void StopwatchWindow::FormDestroy() {
  m_tick_timer->stop();
  SaveSettings();
  m_hardware->Close();
}

void StopwatchWindow::LoadSettings() {
  const std::string today = ShortDate(QDate::currentDate(), QLocale()).toStdString();
  const LoadedStopwatchSettings loaded = LoadStopwatchSettings(m_store, today);
  Stopwatch& run = *m_run;
  {
    // The run state is rendered once, with all values in, and before any error box.
    const Stopwatch::Batch batch(run);
    if (loaded.left && loaded.top) move(*loaded.left, *loaded.top);
    // The mode comes first: changing it clears the best time, which is read later.
    if (loaded.countdown) run.SetCountDownMode(*loaded.countdown);
    if (loaded.countdown_preset_ms) run.SetCountDownPreset(*loaded.countdown_preset_ms);
    if (loaded.file_name) m_protocol_path = QString::fromStdString(*loaded.file_name);
    if (loaded.color) m_background->SetColor(static_cast<uint32_t>(*loaded.color));
    if (loaded.background_picture)
      m_background->LoadBackground(QString::fromStdString(*loaded.background_picture));
    if (loaded.sound) run.SetSoundOn(*loaded.sound);
    if (loaded.runs_today) run.SetRunCounter(*loaded.runs_today);
    if (loaded.best_time_ms) run.RestoreBestTime(*loaded.best_time_ms);
    m_zoom_level = loaded.zoom.value_or(m_zoom_level);
    if (loaded.port) m_hardware->RestoreSettings(*loaded.port, loaded.alg.value_or(0));
    if (loaded.laps) run.SetLapLimit(*loaded.laps);
    if (loaded.translucent_when_inactive) m_look.SetTransparency(*loaded.translucent_when_inactive);
    if (loaded.best_time_shown) run.SetBestVisible(*loaded.best_time_shown);
  }
  if (!loaded.error.empty()) m_dialogs.ShowError(QString::fromStdString(loaded.error));
}

void StopwatchWindow::SaveSettings() {
  const Stopwatch& run = *m_run;
  StopwatchSettings settings;
  settings.left = x();
  settings.top = y();
  settings.countdown = run.CountDownMode();
  settings.countdown_preset_ms = run.CountDownPreset();
  settings.file_name = ProtocolPath().toStdString();
  settings.color = static_cast<int32_t>(m_background->Color());
  settings.background_picture = m_background->FileName().toStdString();
  settings.sound = run.SoundOn();
  settings.runs_today = run.RunCounter();
  settings.date = ShortDate(QDate::currentDate(), QLocale()).toStdString();
  settings.best_time_ms = run.Best().Value();
  settings.zoom = m_zoom_level;
  const HardwareSettings hardware = m_hardware->ExitValues();
  settings.port = hardware.port;
  settings.alg = hardware.alg;
  settings.laps = hardware.laps;
  settings.translucent_when_inactive = m_look.Transparency();
  settings.best_time_shown = run.Best().Visible();
  const std::string error = SaveStopwatchSettings(m_store, settings);
  if (!error.empty()) m_dialogs.ShowError(QString::fromStdString(error));
}

QString StopwatchWindow::ProtocolPath() const {
  return m_protocol_path.isEmpty() ? m_default_protocol_path : m_protocol_path;
}

void StopwatchWindow::SetProtocolWindow(ProtocolWindow* window) {
  m_protocol_window = window;
  m_keys->SetProtocolWindow(window);
  if (!window) return;
  // While the protocol window is active its text takes Ctrl+C and Ctrl+A.
  connect(window, &ProtocolWindow::Activated, this,
          [this] { m_menu.SetProtocolWindowActive(true); });
  connect(window, &ProtocolWindow::Deactivated, this,
          [this] { m_menu.SetProtocolWindowActive(false); });
}

void StopwatchWindow::closeEvent(QCloseEvent* event) {
  // Unsaved edits in the protocol window are offered for saving, not dropped; a failed save
  // keeps the program open with them.
  if (m_protocol_window && !m_protocol_window->ConfirmDiscardOrSave()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void StopwatchWindow::ApplyLayout() {
  const MainLayout layout = ComputeMainLayout(m_zoom_level, m_format.precision);
  // The top-left corner stays; the window grows to the right and downwards.
  setFixedSize(layout.window_size, layout.window_size);
  ApplyWindowShape();
  m_background->FillWindow();
  PlaceControls(m_widgets, layout);
  if (m_config) m_config->ApplyLayout(layout.factor, width());
}

void StopwatchWindow::ApplyWindowShape() {
  setMask(ShapeRegion(WindowShapeSpans(width(), height(), m_switches.rounding)));
  update();
}

void StopwatchWindow::SetTimerEnabled(bool enabled) {
  if (enabled)
    m_tick_timer->start();
  else
    m_tick_timer->stop();
}

void StopwatchWindow::PlaySound(std::string_view name) { m_sounds->Play(std::string(name)); }

void StopwatchWindow::WarningBeep() { QApplication::beep(); }

void StopwatchWindow::RestoreApplication() {
  if (isMinimized()) showNormal();
}

void StopwatchWindow::FocusStartButton() { m_widgets.start_stop_button->setFocus(); }

std::string StopwatchWindow::StartStamp() {
  return kronvik::StartStamp(QDateTime::currentDateTime(), QLocale()).toStdString();
}

int StopwatchWindow::DrawJitter() { return static_cast<int>(m_random() % 10); }

void StopwatchWindow::ShowDisplayText(const std::string& text) {
  m_widgets.time_display->Show(text);
}

void StopwatchWindow::StateChanged() {
  const Stopwatch& run = *m_run;
  RenderRunState(run, m_widgets);
  m_menu.SetEnabled(Command::kLap, run.LapEnabled());
  m_popup.show_best_action->setChecked(run.Best().Visible());
  m_popup.clear_best_action->setEnabled(run.Best().Visible());
  KeepScreenAwake();
}

void StopwatchWindow::KeepScreenAwake() {
  m_screen_saver->SetWanted(m_run->TimerEnabled() && isVisible() && !isMinimized());
}

void StopwatchWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) KeepScreenAwake();
}

void StopwatchWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  KeepScreenAwake();
}

void StopwatchWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  KeepScreenAwake();
}

bool StopwatchWindow::AppendRunToProtocol(const std::vector<std::string>& entries) {
  if (!kronvik::AppendRunToProtocol(ProtocolPath().toStdString(), entries)) return false;
  // Only a run that is in the file is mirrored, so the window never shows a lost run.
  if (m_protocol_window && m_protocol_window->isVisible()) m_protocol_window->AppendRun(entries);
  return true;
}

}  // namespace kronvik
