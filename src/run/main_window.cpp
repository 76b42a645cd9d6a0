#include "run/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>

#include <string>
#include <vector>

#include "components/bit_btn_with_color.h"
#include "components/led.h"
#include "hardware/hardware_trigger.h"
#include "protocol/form_protocol.h"
#include "protocol/program_dialogs.h"
#include "protocol/protocol_path.h"
#include "protocol/protocol_writer.h"
#include "protocol/text_editor.h"
#include "run/run_control.h"
#include "run/sound_player.h"
#include "run/split_list_box.h"
#include "run/start_stamp.h"
#include "run/time_display.h"
#include "settings/settings_store.h"
#include "shell/main_layout.h"
#include "timing/counter_clock.h"

namespace kronvik {
namespace {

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
  FormCreate(arguments);
}

Tfrm_StopUhr::~Tfrm_StopUhr() { FormDestroy(); }

void Tfrm_StopUhr::FormCreate(const QStringList& arguments) {
  // Title and the names derived from the executable. The title is not the application's
  // display name, which the platform would append to every window's title.
  setWindowTitle(kTitle);
  m_random.seed(static_cast<std::minstd_rand::result_type>(m_clock.ReadCounter()));
  m_default_protocol_path = DefaultProtocolPathFor(m_executable_path);
  m_base_name = QFileInfo(m_executable_path).completeBaseName();

  // The switches fix the clock format for the whole process; the display cells, the
  // run control and the timer interval follow from it.
  m_switches = ParseCommandLine(ToStdStrings(arguments));
  m_format = {m_switches.precision, m_switches.digits};
  m_widgets = CreateMainWidgets(this, m_format.precision);
  m_sounds = new SoundPlayer(this);
  m_timer1 = new QTimer(this);
  m_timer1->setTimerType(Qt::PreciseTimer);
  RunOutputs& outputs = *this;
  RunProtocolSink& protocol = *this;
  m_run = std::make_unique<RunControl>(m_format, m_clock, outputs, protocol);
  ConnectCommands();

  // The serial ports are probed and listed before the settings choose one of them.
  const QString port_map = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           "/" + m_base_name + ".ports";
  m_hardware = new HardwareTrigger(
      *m_run, port_map.toStdString(), [this](const QString& error) { m_dialogs.ShowError(error); },
      this);
  connect(m_hardware, &HardwareTrigger::triggered, this, [this] { StateChanged(); });
  m_hardware->BuildHardwareMenu();
  CreatePopupMenu();

  // A failed value is reported, and start-up carries on with the defaults of the rest,
  // so the window always works.
  LoadSettings();

  if (m_format.precision < 3) m_widgets.lbl_StopUhr->HideCell1();
  m_timer1->setInterval(TimerInterval(m_format.precision));
  ApplyLayout();
  m_run->RefreshDisplay(0);
  RenderRunState(*m_run, m_widgets);
  // The start button holds the focus, so the Pause key works from the first run on.
  m_widgets.cmd_StartStop->setFocus();
  m_hardware->OpenStoredPort();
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
  if (loaded.left && loaded.top) move(*loaded.left, *loaded.top);
  // The mode comes first: changing it clears the best time, which is read later.
  if (loaded.count_down) run.SetCountDownMode(*loaded.count_down);
  if (loaded.count_down_t) run.SetCountDownPreset(*loaded.count_down_t);
  if (loaded.file_name) m_protocol_path = QString::fromStdString(*loaded.file_name);
  m_kept.color = loaded.color.value_or(m_kept.color);
  m_kept.fon = loaded.fon.value_or(m_kept.fon);
  if (loaded.sound) run.SetSoundOn(*loaded.sound);
  if (loaded.day_counter) run.SetRunCounter(*loaded.day_counter);
  if (loaded.leader) run.RestoreBestTime(*loaded.leader);
  m_zoom_level = loaded.zoom.value_or(m_zoom_level);
  if (loaded.port) m_hardware->RestoreSettings(*loaded.port, loaded.alg.value_or(0));
  if (loaded.laps) run.SetLapLimit(*loaded.laps);
  m_kept.transp_w = loaded.transp_w.value_or(m_kept.transp_w);
  if (loaded.leader_on) run.SetBestVisible(*loaded.leader_on);
  if (!loaded.error.empty()) m_dialogs.ShowError(QString::fromStdString(loaded.error));
}

void Tfrm_StopUhr::SaveSettings() {
  const RunControl& run = *m_run;
  MainSettings settings = m_kept;
  settings.left = x();
  settings.top = y();
  settings.count_down = run.CountDownMode();
  settings.count_down_t = run.CountDownPreset();
  settings.file_name = ProtocolPath().toStdString();
  settings.sound = run.SoundOn();
  settings.day_counter = run.RunCounter();
  settings.date = ShortDate(QDate::currentDate(), QLocale()).toStdString();
  settings.leader = run.Best().Value();
  settings.zoom = m_zoom_level;
  const HardwareSettings hardware = m_hardware->ExitValues();
  settings.port = hardware.port;
  settings.alg = hardware.alg;
  settings.laps = hardware.laps;
  settings.leader_on = run.Best().Visible();
  const std::string error = SaveMainSettings(m_store, settings);
  if (!error.empty()) m_dialogs.ShowError(QString::fromStdString(error));
}

QString Tfrm_StopUhr::ProtocolPath() const {
  return m_protocol_path.isEmpty() ? m_default_protocol_path : m_protocol_path;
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

void Tfrm_StopUhr::CreatePopupMenu() {
  m_popup_menu = new QMenu(this);
  m_popup_menu->setObjectName("PopupMenu1");
  QAction* protocol = m_popup_menu->addAction("Protocol ..", this, &Tfrm_StopUhr::Protocol1Click);
  protocol->setObjectName("Protocol1");
  protocol->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  protocol->setShortcutContext(Qt::WidgetShortcut);  // the text only; the key is mProtocol's
  m_popup_menu->addMenu(m_hardware->Hardware1());
  // Protocol .. needs a file to show.
  connect(m_popup_menu, &QMenu::aboutToShow, this,
          [this, protocol] { protocol->setEnabled(QFileInfo::exists(ProtocolPath())); });
}

void Tfrm_StopUhr::contextMenuEvent(QContextMenuEvent* event) {
  m_popup_menu->popup(event->globalPos());
}

void Tfrm_StopUhr::Protocol1Click() {
  if (m_protocol_window) m_protocol_window->ToggleFromCommand();
}

void Tfrm_StopUhr::Notepad1Click() { StartTextEditor(ProtocolPath()); }

void Tfrm_StopUhr::ApplyLayout() {
  const MainLayout layout = ComputeMainLayout(m_zoom_level, m_format.precision);
  setFixedSize(layout.window_size, layout.window_size);
  PlaceMainWidgets(m_widgets, layout);
}

void Tfrm_StopUhr::ConnectCommands() {
  const MainWidgets& w = m_widgets;
  RunControl& run = *m_run;
  connect(w.mSSR, &QAction::triggered, this, [&run] { run.mSSRClick(); });
  connect(w.mLAP, &QAction::triggered, this, [&run] { run.mLAPClick(); });
  connect(w.mReset, &QAction::triggered, this, [&run] { run.mResetClick(); });
  connect(w.mProtocol, &QAction::triggered, this, &Tfrm_StopUhr::Protocol1Click);
  connect(w.mNotepad, &QAction::triggered, this, &Tfrm_StopUhr::Notepad1Click);
  connect(m_timer1, &QTimer::timeout, this, [&run] { run.Timer1Timer(); });

  // A press of any mouse button acts at once, through the same menu items as the keys.
  connect(w.cmd_StartStop, &TBitBtnWithColor::mouseDown, w.mSSR, &QAction::trigger);
  connect(w.cmd_LAP, &TBitBtnWithColor::mouseDown, w.mLAP, &QAction::trigger);
  connect(w.bPause, &TBitBtnWithColor::mouseDown, this, [&run] { run.bPauseClick(); });
  connect(w.Led_CountDown, &TLed::clicked, this, [&run] { run.Led_CountDownClick(); });
  connect(w.cmb_Zwischenzeit, &SplitListBox::closedUp, w.lbl_StopUhr,
          qOverload<>(&QWidget::update));

  // The Pause key on the start button and the split list; the label clicks.
  for (QWidget* widget :
       {static_cast<QWidget*>(w.cmd_StartStop), static_cast<QWidget*>(w.cmb_Zwischenzeit),
        static_cast<QWidget*>(w.lbl_Leader), static_cast<QWidget*>(w.LabelSC)})
    widget->installEventFilter(this);
  qApp->installEventFilter(this);
}

bool Tfrm_StopUhr::eventFilter(QObject* watched, QEvent* event) {
  const MainWidgets& w = m_widgets;
  // In the protocol window the hidden menu's keys come before the text area: a text
  // widget would otherwise claim Enter for itself.
  if (event->type() == QEvent::ShortcutOverride && watched != this &&
      IsApplicationKey(*static_cast<QKeyEvent*>(event)))
    return true;
  if (event->type() == QEvent::KeyPress &&
      (watched == w.cmd_StartStop || watched == w.cmb_Zwischenzeit) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Pause) {
    m_run->bPauseClick();
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == w.lbl_Leader) {
    m_run->lbl_LeaderDblClick();
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease && watched == w.LabelSC) {
    m_run->Led_CountDownClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool Tfrm_StopUhr::IsApplicationKey(const QKeyEvent& key) const {
  const QKeySequence sequence(key.keyCombination());
  for (const QAction* action : {m_widgets.mSSR, m_widgets.mProtocol, m_widgets.mNotepad})
    if (action->isEnabled() && action->shortcuts().contains(sequence)) return true;
  return false;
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

void Tfrm_StopUhr::StateChanged() { RenderRunState(*m_run, m_widgets); }

bool Tfrm_StopUhr::AppendRunToProtocol(const std::vector<std::string>& entries) {
  if (!kronvik::AppendRunToProtocol(ProtocolPath().toStdString(), entries)) return false;
  // Only a run that is in the file is mirrored, so the window never shows a lost run.
  if (m_protocol_window && m_protocol_window->isVisible()) m_protocol_window->AppendRun(entries);
  return true;
}

}  // namespace kronvik
