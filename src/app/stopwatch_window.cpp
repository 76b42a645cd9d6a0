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
constexpr int kTranslucencyPercent = 50;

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

Tfrm_StopUhr::Tfrm_StopUhr(const QStringList& arguments, const QString& executable_path,
                           CounterClock& clock, SettingsStore& store, ProgramDialogs& dialogs,
                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_clock(clock),
      m_store(store),
      m_dialogs(dialogs),
      m_executable_path(executable_path) {
  setObjectName("frm_StopUhr");
  resize(kBaseSize, kBaseSize);
  FormCreate(arguments);
  CreateCompanions();
}

Tfrm_StopUhr::~Tfrm_StopUhr() { FormDestroy(); }

void Tfrm_StopUhr::FormCreate(const QStringList& arguments) {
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
  m_switches = ParseCommandLine(ToStdStrings(arguments));
  m_format = {m_switches.precision, m_switches.digits};
  m_background = new MainBackground(this, m_switches.rounding);
  m_dragger = new WindowDragger(this);
  m_dragger->Attach(m_background->Image1());
  m_dragger->Attach(m_background->ImageFon());
  m_widgets = CreateMainWidgets(this, m_format.precision);
  m_sounds = new SoundPlayer(this);
  m_timer1 = new QTimer(this);
  m_timer1->setTimerType(Qt::PreciseTimer);
  m_screen_saver = new ScreenSaverInhibitor(QDBusConnection::sessionBus(), this);
  m_transparent = new TTransparentWnd(this);
  m_transparent->SetPercent(kTranslucencyPercent);
  m_transparent->SetAutoOpaque(true);
  RunOutputs& outputs = *this;
  RunProtocolSink& protocol = *this;
  m_run = std::make_unique<RunControl>(m_format, m_clock, outputs, protocol);

  // The serial ports are probed and listed before the settings choose one of them.
  const QString base_name = QFileInfo(m_executable_path).completeBaseName();
  const QString port_map = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           "/" + base_name + ".ports";
  m_hardware = new HardwareTrigger(
      *m_run, port_map.toStdString(), [this](const QString& error) { m_dialogs.ShowError(error); },
      this);
  connect(m_hardware, &HardwareTrigger::triggered, this, [this] { StateChanged(); });
  m_hardware->BuildHardwareMenu();
  m_popup = CreatePopupMenu(this, m_hardware->Hardware1());
  ConnectCommands();
  ConnectPopupMenu();

  // A failed value is reported, and start-up carries on with the defaults of the rest,
  // so the window always works.
  LoadSettings();

  if (m_format.precision < 3) m_widgets.lbl_StopUhr->HideCell1();
  m_timer1->setInterval(TimerInterval(m_format.precision));
  ApplyLayout();
  ShowSoundGlyph(m_widgets, m_run->SoundOn());
  m_menu.AssignStartUpKeys();
  m_widgets.PanelDate->setText(DayAndDate(QDate::currentDate(), QLocale()));
  m_run->RefreshDisplay(0);
  // Also aligns the best time's menu items with its visibility when no settings were read.
  StateChanged();
  // The start button holds the focus, so the Pause key works from the first run on.
  m_widgets.cmd_StartStop->setFocus();
  ConnectLook();
  m_hardware->OpenStoredPort();
  SetupHotKeys();
}

void Tfrm_StopUhr::FormDestroy() {
  m_timer1->stop();
  SaveSettings();
  m_hardware->Close();
}

void Tfrm_StopUhr::LoadSettings() {
  const std::string today = ShortDate(QDate::currentDate(), QLocale()).toStdString();
  const LoadedMainSettings loaded = LoadMainSettings(m_store, today);
  RunControl& run = *m_run;
  {
    // The run state is rendered once, with all values in, and before any error box.
    const RunControl::Batch batch(run);
    if (loaded.left && loaded.top) move(*loaded.left, *loaded.top);
    // The mode comes first: changing it clears the best time, which is read later.
    if (loaded.count_down) run.SetCountDownMode(*loaded.count_down);
    if (loaded.count_down_t) run.SetCountDownPreset(*loaded.count_down_t);
    if (loaded.file_name) m_protocol_path = QString::fromStdString(*loaded.file_name);
    if (loaded.color) m_background->SetColor(static_cast<uint32_t>(*loaded.color));
    if (loaded.fon) m_background->LoadBackground(QString::fromStdString(*loaded.fon));
    if (loaded.sound) run.SetSoundOn(*loaded.sound);
    if (loaded.day_counter) run.SetRunCounter(*loaded.day_counter);
    if (loaded.leader) run.RestoreBestTime(*loaded.leader);
    m_zoom_level = loaded.zoom.value_or(m_zoom_level);
    if (loaded.port) m_hardware->RestoreSettings(*loaded.port, loaded.alg.value_or(0));
    if (loaded.laps) run.SetLapLimit(*loaded.laps);
    if (loaded.transp_w) m_look.SetTransparency(*loaded.transp_w);
    if (loaded.leader_on) run.SetBestVisible(*loaded.leader_on);
  }
  if (!loaded.error.empty()) m_dialogs.ShowError(QString::fromStdString(loaded.error));
}

void Tfrm_StopUhr::SaveSettings() {
  const RunControl& run = *m_run;
  MainSettings settings;
  settings.left = x();
  settings.top = y();
  settings.count_down = run.CountDownMode();
  settings.count_down_t = run.CountDownPreset();
  settings.file_name = ProtocolPath().toStdString();
  settings.color = static_cast<int32_t>(m_background->Color());
  settings.fon = m_background->FileName().toStdString();
  settings.sound = run.SoundOn();
  settings.day_counter = run.RunCounter();
  settings.date = ShortDate(QDate::currentDate(), QLocale()).toStdString();
  settings.leader = run.Best().Value();
  settings.zoom = m_zoom_level;
  const HardwareSettings hardware = m_hardware->ExitValues();
  settings.port = hardware.port;
  settings.alg = hardware.alg;
  settings.laps = hardware.laps;
  settings.transp_w = m_look.Transparency();
  settings.leader_on = run.Best().Visible();
  const std::string error = SaveMainSettings(m_store, settings);
  if (!error.empty()) m_dialogs.ShowError(QString::fromStdString(error));
}

QString Tfrm_StopUhr::ProtocolPath() const {
  return m_protocol_path.isEmpty() ? m_default_protocol_path : m_protocol_path;
}

void Tfrm_StopUhr::SetProtocolWindow(TFormProtocol* window) {
  m_protocol_window = window;
  m_keys->SetProtocolWindow(window);
  if (!window) return;
  // While the protocol window is active its text takes Ctrl+C and Ctrl+A.
  connect(window, &TFormProtocol::activated, this,
          [this] { m_menu.SetProtocolWindowActive(true); });
  connect(window, &TFormProtocol::deactivated, this,
          [this] { m_menu.SetProtocolWindowActive(false); });
}

void Tfrm_StopUhr::closeEvent(QCloseEvent* event) {
  // Unsaved edits in the protocol window are offered for saving, not dropped; a failed save
  // keeps the program open with them.
  if (m_protocol_window && !m_protocol_window->ConfirmDiscardOrSave()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void Tfrm_StopUhr::ApplyLayout() {
  const MainLayout layout = ComputeMainLayout(m_zoom_level, m_format.precision);
  // The top-left corner stays; the window grows to the right and downwards.
  setFixedSize(layout.window_size, layout.window_size);
  ApplyWindowShape();
  m_background->FillWindow();
  PlaceMainWidgets(m_widgets, layout);
  if (m_config) m_config->LayoutPanel(layout.factor, width());
}

void Tfrm_StopUhr::ApplyWindowShape() {
  setMask(ShapeRegion(WindowShapeSpans(width(), height(), m_switches.rounding)));
  update();
}

void Tfrm_StopUhr::SetTimerEnabled(bool enabled) {
  if (enabled)
    m_timer1->start();
  else
    m_timer1->stop();
}

void Tfrm_StopUhr::PlaySound(std::string_view name) { m_sounds->Play(std::string(name)); }

void Tfrm_StopUhr::WarningBeep() { QApplication::beep(); }

void Tfrm_StopUhr::RestoreApplication() {
  if (isMinimized()) showNormal();
}

void Tfrm_StopUhr::FocusStartButton() { m_widgets.cmd_StartStop->setFocus(); }

std::string Tfrm_StopUhr::StartStamp() {
  return kronvik::StartStamp(QDateTime::currentDateTime(), QLocale()).toStdString();
}

int Tfrm_StopUhr::DrawJitter() { return static_cast<int>(m_random() % 10); }

void Tfrm_StopUhr::ShowDisplayText(const std::string& text) { m_widgets.lbl_StopUhr->Show(text); }

void Tfrm_StopUhr::StateChanged() {
  const RunControl& run = *m_run;
  RenderRunState(run, m_widgets);
  m_menu.SetEnabled(HiddenCommand::kLAP, run.LapEnabled());
  m_popup.BestShow1->setChecked(run.Best().Visible());
  m_popup.BestReset1->setEnabled(run.Best().Visible());
  KeepScreenAwake();
}

void Tfrm_StopUhr::KeepScreenAwake() {
  m_screen_saver->SetWanted(m_run->TimerEnabled() && isVisible() && !isMinimized());
}

void Tfrm_StopUhr::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) KeepScreenAwake();
}

void Tfrm_StopUhr::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  KeepScreenAwake();
}

void Tfrm_StopUhr::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  KeepScreenAwake();
}

bool Tfrm_StopUhr::AppendRunToProtocol(const std::vector<std::string>& entries) {
  if (!kronvik::AppendRunToProtocol(ProtocolPath().toStdString(), entries)) return false;
  // Only a run that is in the file is mirrored, so the window never shows a lost run.
  if (m_protocol_window && m_protocol_window->isVisible()) m_protocol_window->AppendRun(entries);
  return true;
}

}  // namespace kronvik
