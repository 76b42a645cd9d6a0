// The main window's commands: the hidden menu's keys, the popup menu, the buttons and
// the looks that follow activation.
#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include "app/key_router.h"
#include "app/serial_trigger.h"
#include "app/stopwatch_window.h"
#include "core/stopwatch/stopwatch.h"
#include "core/window/main_layout.h"
#include "platform/activation_monitor.h"
#include "platform/global_hot_keys.h"
#include "platform/window_translucency.h"
#include "ui/about_dialog.h"
#include "ui/csv_export_dialog.h"
#include "ui/help_file_lookup.h"
#include "ui/help_window.h"
#include "ui/protocol_window.h"
#include "ui/qt_picker_dialogs.h"
#include "ui/settings_panel.h"
#include "ui/split_list_box.h"
#include "ui/text_editor.h"
#include "ui/time_display.h"
#include "ui/window_face.h"
#include "widgets/click_watcher.h"
#include "widgets/color_button.h"
#include "widgets/led_indicator.h"

namespace kronvik {
namespace {

// The popup menu opens this far left of the menu button, below it.
constexpr int kPopupMenuOffset = 62;

}  // namespace

void Tfrm_StopUhr::ConnectCommands() {
  const MainWidgets& w = m_widgets;
  RunControl& run = *m_run;
  m_keys =
      new KeyRouter(m_menu, this, [this](HiddenCommand command) { RunHiddenCommand(command); });
  connect(m_timer1, &QTimer::timeout, this, [&run] { run.Timer1Timer(); });

  // A press of any mouse button acts at once, through the hidden menu's items.
  connect(w.cmd_StartStop, &TBitBtnWithColor::mouseDown, this,
          [this] { RunHiddenCommand(HiddenCommand::kSSR); });
  connect(w.cmd_LAP, &TBitBtnWithColor::mouseDown, this,
          [this] { RunHiddenCommand(HiddenCommand::kLAP); });
  connect(w.bPause, &TBitBtnWithColor::mouseDown, this, [&run] { run.bPauseClick(); });
  connect(w.Led_CountDown, &TLed::clicked, this, [&run] { run.Led_CountDownClick(); });
  connect(w.cmb_Zwischenzeit, &SplitListBox::closedUp, w.lbl_StopUhr,
          qOverload<>(&QWidget::update));
  connect(w.MMenu, &QToolButton::clicked, this, &Tfrm_StopUhr::MMenuClick);
  connect(w.smMinimize, &QToolButton::clicked, this, &Tfrm_StopUhr::smMinimizeClick);
  connect(w.sbSound, &QToolButton::clicked, this, &Tfrm_StopUhr::sbSoundClick);
  connect(w.MonthCalendar1, &QCalendarWidget::activated, this,
          &Tfrm_StopUhr::MonthCalendar1DblClick);

  // The labels act on left clicks, like buttons.
  connect(new ClickWatcher(w.lbl_Leader), &ClickWatcher::doubleClicked, this,
          [&run] { run.lbl_LeaderDblClick(); });
  connect(new ClickWatcher(w.LabelSC), &ClickWatcher::clicked, this,
          [&run] { run.Led_CountDownClick(); });
  connect(new ClickWatcher(w.PanelDate), &ClickWatcher::clicked, this,
          &Tfrm_StopUhr::Calendar1Click);

  // The Pause key on the start button and the split list.
  w.cmd_StartStop->installEventFilter(this);
  w.cmb_Zwischenzeit->installEventFilter(this);
}

void Tfrm_StopUhr::ConnectPopupMenu() {
  const PopupMenu& m = m_popup;
  RunControl& run = *m_run;
  connect(m.PopupMenu1, &QMenu::aboutToShow, this, &Tfrm_StopUhr::PopupMenu1Popup);
  connect(m.Configuration1, &QAction::triggered, this, &Tfrm_StopUhr::Configuration1Click);
  connect(m.Protocol1, &QAction::triggered, this, &Tfrm_StopUhr::Protocol1Click);
  connect(m.ExportCsv1, &QAction::triggered, this, &Tfrm_StopUhr::ExportCsv1Click);
  connect(m.Notepad1, &QAction::triggered, this, &Tfrm_StopUhr::Notepad1Click);
  connect(m.cmd_Reset, &QAction::triggered, this, [&run] { run.mResetClick(); });
  connect(m.cmd_Zoom, &QAction::triggered, this, &Tfrm_StopUhr::mZoomClick);
  connect(m.BestShow1, &QAction::triggered, this, [&run] { run.BestShow1Click(); });
  connect(m.BestReset1, &QAction::triggered, this, [&run] { run.lbl_LeaderDblClick(); });
  connect(m.KronvikHelp1, &QAction::triggered, this, &Tfrm_StopUhr::KronvikHelp1Click);
  connect(m.Calendar1, &QAction::triggered, this, &Tfrm_StopUhr::Calendar1Click);
  connect(m.About1, &QAction::triggered, this, &Tfrm_StopUhr::About1Click);
  connect(m.Exit1, &QAction::triggered, this, &Tfrm_StopUhr::Exit1Click);
}

void Tfrm_StopUhr::RunHiddenCommand(HiddenCommand command) {
  if (!m_menu.Enabled(command)) return;
  RunControl& run = *m_run;
  switch (command) {
    case HiddenCommand::kSSR:
      return run.InvokeSSR();
    case HiddenCommand::kLAP:
      return run.InvokeLAP();
    case HiddenCommand::kZoom:
      return mZoomClick();
    case HiddenCommand::kReset:
      return run.mResetClick();
    case HiddenCommand::kMMenu:
      return MMenuClick();
    case HiddenCommand::kSound:
      return sbSoundClick();
    case HiddenCommand::kCFG:
      return Configuration1Click();
    case HiddenCommand::kProtocol:
      return Protocol1Click();
    case HiddenCommand::kNotepad:
      return Notepad1Click();
    case HiddenCommand::kHide:
      return smMinimizeClick();
    case HiddenCommand::kCloseCal:
      return MonthCalendar1DblClick();
    case HiddenCommand::kHelp:
      return KronvikHelp1Click();
    case HiddenCommand::kPause:
      return;  // Num Lock is taken and runs nothing
    case HiddenCommand::kAbout:
      return About1Click();
  }
}

bool Tfrm_StopUhr::eventFilter(QObject* watched, QEvent* event) {
  const MainWidgets& w = m_widgets;
  if (event->type() == QEvent::KeyPress &&
      (watched == w.cmd_StartStop || watched == w.cmb_Zwischenzeit) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Pause) {
    m_run->bPauseClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Tfrm_StopUhr::Configuration1Click() {
  if (m_config->isVisible()) return;  // already sliding or open
  // Room on the screen for the main window and the slid-out two thirds of the panel.
  const int screen_width = QGuiApplication::primaryScreen()->geometry().width();
  const int left = RoomForPanel(screen_width, x(), width(), m_config->width());
  if (left < x()) move(left, y());
  if (m_config->Open(CurrentConfiguration()) == QDialog::Accepted)
    ApplyConfiguration(m_config->Values());
}

ConfigValues Tfrm_StopUhr::CurrentConfiguration() const {
  return {.transparency = m_look.Transparency(),
          .protocol_path = ProtocolPath(),
          .colour = m_background->Color(),
          .picture = m_background->FileName(),
          .laps = m_run->LapLimit(),
          .count_down = m_run->CountDownPreset()};
}

void Tfrm_StopUhr::ApplyConfiguration(const ConfigValues& values) {
  {
    // The run state is rendered once for all the values.
    const RunControl::Batch batch(*m_run);
    m_look.SetTransparency(values.transparency);
    m_protocol_path = values.protocol_path;
    m_background->SetColor(values.colour);
    m_run->SetLapLimit(values.laps);
    m_run->SetCountDownPreset(values.count_down == 0 ? RunControl::kDefaultCountDownPreset
                                                     : values.count_down);
  }
  m_background->LoadBackground(values.picture);
  m_run->RefreshDisplay(0);
}

void Tfrm_StopUhr::Protocol1Click() {
  if (m_protocol_window) m_protocol_window->ToggleFromCommand();
}

void Tfrm_StopUhr::Notepad1Click() { StartTextEditor(ProtocolPath()); }

void Tfrm_StopUhr::mZoomClick() {
  m_zoom_level ^= 1;
  ApplyLayout();
}

void Tfrm_StopUhr::MMenuClick() {
  const QToolButton* button = m_widgets.MMenu;
  m_popup.PopupMenu1->popup(
      mapToGlobal(QPoint(button->x() - kPopupMenuOffset, button->y() + button->height())));
}

void Tfrm_StopUhr::PopupMenu1Popup() {
  const bool exists = QFileInfo::exists(ProtocolPath());
  m_popup.Protocol1->setEnabled(exists);
  m_popup.ExportCsv1->setEnabled(exists);
}

void Tfrm_StopUhr::ExportCsv1Click() {
  // Edits still in the protocol window are offered for saving first, so they are exported.
  if (m_protocol_window && !m_protocol_window->ConfirmDiscardOrSave()) return;
  ExportCsvWithDialog(this, ProtocolPath(), m_dialogs);
}

void Tfrm_StopUhr::sbSoundClick() {
  m_run->SetSoundOn(!m_run->SoundOn());
  ShowSoundGlyph(m_widgets, m_run->SoundOn());
}

void Tfrm_StopUhr::smMinimizeClick() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isWindow()) window->showMinimized();
}

void Tfrm_StopUhr::Calendar1Click() {
  const bool open = !m_popup.Calendar1->isChecked();
  m_popup.Calendar1->setChecked(open);
  m_widgets.MonthCalendar1->setSelectedDate(QDate::currentDate());
  m_widgets.MonthCalendar1->setVisible(open);
  if (open) m_widgets.MonthCalendar1->raise();
}

void Tfrm_StopUhr::MonthCalendar1DblClick() {
  m_widgets.MonthCalendar1->hide();
  m_popup.Calendar1->setChecked(false);
}

void Tfrm_StopUhr::CreateCompanions() {
  m_about = new Tfm_About(this);
  connect(m_about, &Tfm_About::closed, this, [this] {
    m_transparent->Opaque();
    update();
  });
  connect(m_about, &Tfm_About::helpRequested, this, &Tfrm_StopUhr::KronvikHelp1Click);
  m_config_dialogs = std::make_unique<QtConfigDialogs>();
  m_config = std::make_unique<TFormConfig>(this, *m_background, m_format, m_switches.rounding,
                                           ZoomFactor(m_zoom_level), *m_config_dialogs);
  connect(m_config.get(), &TFormConfig::closing, this, [this] {
    if (m_look.Transparency()) m_transparent->Opaque();
  });
  m_help = new HelpWindow(this);
}

void Tfrm_StopUhr::KronvikHelp1Click() {
  const HelpFileLookup lookup = HelpFileLookup::FindInstalled(m_executable_path);
  if (lookup.found.isEmpty()) {
    m_dialogs.ShowError(lookup.ErrorText());
    return;
  }
  m_help->ShowContents(lookup.found);
}

void Tfrm_StopUhr::About1Click() { m_about->exec(); }

void Tfrm_StopUhr::Exit1Click() { close(); }

void Tfrm_StopUhr::SetupHotKeys() {
  m_hot_keys = new TSysHotKey(this);
  connect(m_hot_keys, &TSysHotKey::hotKey, this, &Tfrm_StopUhr::SysHotKey1HotKey);
  m_hot_keys->Add(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  m_hot_keys->Add(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
  m_hot_keys->SetActive(true);
}

void Tfrm_StopUhr::SysHotKey1HotKey(int index) {
  if (index == 0) RunHiddenCommand(HiddenCommand::kSSR);
  if (index == 1) RunHiddenCommand(HiddenCommand::kLAP);
}

void Tfrm_StopUhr::ConnectLook() {
  m_activation = new ActivationMonitor(this);
  connect(m_activation, &ActivationMonitor::formActivate, this, &Tfrm_StopUhr::FormActivate);
  connect(m_activation, &ActivationMonitor::formDeactivate, this, &Tfrm_StopUhr::FormDeactivate);
  connect(m_activation, &ActivationMonitor::appActivate, this, &Tfrm_StopUhr::AppActivate);
  connect(m_activation, &ActivationMonitor::appDeactivate, this, &Tfrm_StopUhr::AppDeactivate);
  connect(m_activation, &ActivationMonitor::appRestore, this, [this] { m_look.AppRestore(); });
}

ActivationState Tfrm_StopUhr::CurrentActivation() const {
  return {.protocol_window_hidden = m_protocol_window && !m_protocol_window->isVisible(),
          .main_window_focused = isActiveWindow(),
          .timer_running = m_run->RunStateTag() == RunControl::kRunning,
          .panel_exists = m_config != nullptr};
}

void Tfrm_StopUhr::FormActivate() {
  m_look.FormActivate();
  RenderLook(m_look, m_widgets);
}

void Tfrm_StopUhr::FormDeactivate() {
  m_look.FormDeactivate(m_config && m_config->isVisible());
  RenderLook(m_look, m_widgets);
}

void Tfrm_StopUhr::AppActivate() {
  m_look.AppActivate(CurrentActivation());
  RenderLook(m_look, m_widgets);
}

void Tfrm_StopUhr::AppDeactivate() {
  m_look.AppDeactivate(CurrentActivation());
  RenderLook(m_look, m_widgets);
}

void Tfrm_StopUhr::SetMainTranslucent(bool translucent) {
  if (translucent) {
    m_transparent->Transparent();
  } else {
    m_transparent->Opaque();
  }
}

void Tfrm_StopUhr::SetPanelTranslucent(bool translucent) {
  if (translucent) {
    m_config->Translucency().Transparent();
  } else {
    m_config->Translucency().Opaque();
  }
}

void Tfrm_StopUhr::SetPanelButtonsVisible(bool visible) { m_config->SetButtonsVisible(visible); }

void Tfrm_StopUhr::SetPauseVisible(bool visible) { m_run->SetPauseVisible(visible); }

}  // namespace kronvik
