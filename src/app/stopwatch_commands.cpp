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

void StopwatchWindow::ConnectCommands() {
  const StopwatchControls& w = m_widgets;
  Stopwatch& run = *m_run;
  m_keys = new KeyRouter(m_menu, this, [this](Command command) { RunCommand(command); });
  connect(m_tick_timer, &QTimer::timeout, this, [&run] { run.OnTick(); });

  // A press of any mouse button acts at once, through the hidden menu's items.
  connect(w.start_stop_button, &ColorButton::MouseDown, this,
          [this] { RunCommand(Command::kStartStopReset); });
  connect(w.lap_button, &ColorButton::MouseDown, this, [this] { RunCommand(Command::kLap); });
  connect(w.pause_button, &ColorButton::MouseDown, this, [&run] { run.TogglePause(); });
  connect(w.countdown_led, &LedIndicator::clicked, this, [&run] { run.ToggleMode(); });
  connect(w.split_list, &SplitListBox::ClosedUp, w.time_display, qOverload<>(&QWidget::update));
  connect(w.menu_button, &QToolButton::clicked, this, &StopwatchWindow::ShowMenu);
  connect(w.minimize_button, &QToolButton::clicked, this, &StopwatchWindow::MinimizeAllWindows);
  connect(w.sound_button, &QToolButton::clicked, this, &StopwatchWindow::ToggleSound);
  connect(w.calendar, &QCalendarWidget::activated, this, &StopwatchWindow::CloseCalendar);

  // The labels act on left clicks, like buttons.
  connect(new ClickWatcher(w.best_time), &ClickWatcher::DoubleClicked, this,
          [&run] { run.ClearBestTime(); });
  connect(new ClickWatcher(w.mode_caption), &ClickWatcher::Clicked, this,
          [&run] { run.ToggleMode(); });
  connect(new ClickWatcher(w.date_label), &ClickWatcher::Clicked, this,
          &StopwatchWindow::ShowCalendar);

  // The Pause key on the start button and the split list.
  w.start_stop_button->installEventFilter(this);
  w.split_list->installEventFilter(this);
}

void StopwatchWindow::ConnectPopupMenu() {
  const MainMenu& m = m_popup;
  Stopwatch& run = *m_run;
  connect(m.menu, &QMenu::aboutToShow, this, &StopwatchWindow::PrepareMenu);
  connect(m.settings_action, &QAction::triggered, this, &StopwatchWindow::OpenSettingsPanel);
  connect(m.protocol_action, &QAction::triggered, this, &StopwatchWindow::ToggleProtocolWindow);
  connect(m.export_csv_action, &QAction::triggered, this, &StopwatchWindow::ExportCsv);
  connect(m.edit_protocol_action, &QAction::triggered, this, &StopwatchWindow::EditProtocolFile);
  connect(m.reset_action, &QAction::triggered, this, [&run] { run.ForceReset(); });
  connect(m.zoom_action, &QAction::triggered, this, &StopwatchWindow::ToggleZoom);
  connect(m.show_best_action, &QAction::triggered, this, [&run] { run.ToggleBestTimeShown(); });
  connect(m.clear_best_action, &QAction::triggered, this, [&run] { run.ClearBestTime(); });
  connect(m.help_action, &QAction::triggered, this, &StopwatchWindow::ShowHelp);
  connect(m.calendar_action, &QAction::triggered, this, &StopwatchWindow::ShowCalendar);
  connect(m.about_action, &QAction::triggered, this, &StopwatchWindow::ShowAbout);
  connect(m.quit_action, &QAction::triggered, this, &StopwatchWindow::Quit);
}

void StopwatchWindow::RunCommand(Command command) {
  if (!m_menu.Enabled(command)) return;
  Stopwatch& run = *m_run;
  switch (command) {
    case Command::kStartStopReset:
      return run.InvokeStartStopReset();
    case Command::kLap:
      return run.InvokeLap();
    case Command::kZoom:
      return ToggleZoom();
    case Command::kForcedReset:
      return run.ForceReset();
    case Command::kMenu:
      return ShowMenu();
    case Command::kSound:
      return ToggleSound();
    case Command::kSettings:
      return OpenSettingsPanel();
    case Command::kProtocolWindow:
      return ToggleProtocolWindow();
    case Command::kEditProtocol:
      return EditProtocolFile();
    case Command::kMinimize:
      return MinimizeAllWindows();
    case Command::kCloseCalendar:
      return CloseCalendar();
    case Command::kHelp:
      return ShowHelp();
    case Command::kPause:
      return;  // Num Lock is taken and runs nothing
    case Command::kAbout:
      return ShowAbout();
  }
}

bool StopwatchWindow::eventFilter(QObject* watched, QEvent* event) {
  const StopwatchControls& w = m_widgets;
  if (event->type() == QEvent::KeyPress &&
      (watched == w.start_stop_button || watched == w.split_list) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Pause) {
    m_run->TogglePause();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void StopwatchWindow::OpenSettingsPanel() {
  if (m_config->isVisible()) return;  // already sliding or open
  // Room on the screen for the main window and the slid-out two thirds of the panel.
  const int screen_width = QGuiApplication::primaryScreen()->geometry().width();
  const int left = RoomForPanel(screen_width, x(), width(), m_config->width());
  if (left < x()) move(left, y());
  if (m_config->Open(CurrentPanelValues()) == QDialog::Accepted)
    ApplyPanelValues(m_config->Values());
}

PanelValues StopwatchWindow::CurrentPanelValues() const {
  return {.transparency = m_look.Transparency(),
          .protocol_path = ProtocolPath(),
          .colour = m_background->Color(),
          .picture = m_background->FileName(),
          .laps = m_run->LapLimit(),
          .countdown = m_run->CountDownPreset()};
}

void StopwatchWindow::ApplyPanelValues(const PanelValues& values) {
  {
    // The run state is rendered once for all the values.
    const Stopwatch::Batch batch(*m_run);
    m_look.SetTransparency(values.transparency);
    m_protocol_path = values.protocol_path;
    m_background->SetColor(values.colour);
    m_run->SetLapLimit(values.laps);
    m_run->SetCountDownPreset(values.countdown == 0 ? kDefaultCountdownPresetMs : values.countdown);
  }
  m_background->LoadBackground(values.picture);
  m_run->RefreshDisplay(0);
}

void StopwatchWindow::ToggleProtocolWindow() {
  if (m_protocol_window) m_protocol_window->ToggleFromCommand();
}

void StopwatchWindow::EditProtocolFile() { StartTextEditor(ProtocolPath()); }

void StopwatchWindow::ToggleZoom() {
  m_zoom_level ^= 1;
  ApplyLayout();
}

void StopwatchWindow::ShowMenu() {
  const QToolButton* button = m_widgets.menu_button;
  m_popup.menu->popup(
      mapToGlobal(QPoint(button->x() - kPopupMenuOffset, button->y() + button->height())));
}

void StopwatchWindow::PrepareMenu() {
  const bool exists = QFileInfo::exists(ProtocolPath());
  m_popup.protocol_action->setEnabled(exists);
  m_popup.export_csv_action->setEnabled(exists);
}

void StopwatchWindow::ExportCsv() {
  // Edits still in the protocol window are offered for saving first, so they are exported.
  if (m_protocol_window && !m_protocol_window->ConfirmDiscardOrSave()) return;
  ExportCsvWithDialog(this, ProtocolPath(), m_dialogs);
}

void StopwatchWindow::ToggleSound() {
  m_run->SetSoundOn(!m_run->SoundOn());
  ShowSoundGlyph(m_widgets, m_run->SoundOn());
}

void StopwatchWindow::MinimizeAllWindows() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isWindow()) window->showMinimized();
}

void StopwatchWindow::ShowCalendar() {
  const bool open = !m_popup.calendar_action->isChecked();
  m_popup.calendar_action->setChecked(open);
  m_widgets.calendar->setSelectedDate(QDate::currentDate());
  m_widgets.calendar->setVisible(open);
  if (open) m_widgets.calendar->raise();
}

void StopwatchWindow::CloseCalendar() {
  m_widgets.calendar->hide();
  m_popup.calendar_action->setChecked(false);
}

void StopwatchWindow::CreateCompanions() {
  m_about = new AboutDialog(this);
  connect(m_about, &AboutDialog::Closed, this, [this] {
    m_transparent->Opaque();
    update();
  });
  connect(m_about, &AboutDialog::HelpRequested, this, &StopwatchWindow::ShowHelp);
  m_config_dialogs = std::make_unique<QtPickerDialogs>();
  m_config = std::make_unique<SettingsPanel>(this, *m_background, m_format, m_switches.rounding,
                                             ZoomFactor(m_zoom_level), *m_config_dialogs);
  connect(m_config.get(), &SettingsPanel::Closing, this, [this] {
    if (m_look.Transparency()) m_transparent->Opaque();
  });
  m_help = new HelpWindow(this);
}

void StopwatchWindow::ShowHelp() {
  const HelpFileLookup lookup = HelpFileLookup::FindInstalled(m_executable_path);
  if (lookup.found.isEmpty()) {
    m_dialogs.ShowError(lookup.ErrorText());
    return;
  }
  m_help->ShowContents(lookup.found);
}

void StopwatchWindow::ShowAbout() { m_about->exec(); }

void StopwatchWindow::Quit() { close(); }

void StopwatchWindow::SetupHotKeys() {
  m_hot_keys = new GlobalHotKeys(this);
  connect(m_hot_keys, &GlobalHotKeys::Pressed, this, &StopwatchWindow::OnGlobalHotKey);
  m_hot_keys->Add(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  m_hot_keys->Add(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
  m_hot_keys->SetActive(true);
}

void StopwatchWindow::OnGlobalHotKey(int index) {
  if (index == 0) RunCommand(Command::kStartStopReset);
  if (index == 1) RunCommand(Command::kLap);
}

void StopwatchWindow::ConnectLook() {
  m_activation = new ActivationMonitor(this);
  connect(m_activation, &ActivationMonitor::WindowActivated, this,
          &StopwatchWindow::OnWindowActivated);
  connect(m_activation, &ActivationMonitor::WindowDeactivated, this,
          &StopwatchWindow::OnWindowDeactivated);
  connect(m_activation, &ActivationMonitor::AppActivated, this, &StopwatchWindow::OnAppActivated);
  connect(m_activation, &ActivationMonitor::AppDeactivated, this,
          &StopwatchWindow::OnAppDeactivated);
  connect(m_activation, &ActivationMonitor::AppRestored, this, [this] { m_look.OnAppRestored(); });
}

ActivationState StopwatchWindow::CurrentActivation() const {
  return {.protocol_window_hidden = m_protocol_window && !m_protocol_window->isVisible(),
          .main_window_focused = isActiveWindow(),
          .timer_running = m_run->State() == RunState::kRunning,
          .panel_exists = m_config != nullptr};
}

void StopwatchWindow::OnWindowActivated() {
  m_look.OnWindowActivated();
  RenderLook(m_look, m_widgets);
}

void StopwatchWindow::OnWindowDeactivated() {
  m_look.OnWindowDeactivated(m_config && m_config->isVisible());
  RenderLook(m_look, m_widgets);
}

void StopwatchWindow::OnAppActivated() {
  m_look.OnAppActivated(CurrentActivation());
  RenderLook(m_look, m_widgets);
}

void StopwatchWindow::OnAppDeactivated() {
  m_look.OnAppDeactivated(CurrentActivation());
  RenderLook(m_look, m_widgets);
}

void StopwatchWindow::SetMainTranslucent(bool translucent) {
  if (translucent) {
    m_transparent->Transparent();
  } else {
    m_transparent->Opaque();
  }
}

void StopwatchWindow::SetPanelTranslucent(bool translucent) {
  if (translucent) {
    m_config->Translucency().Transparent();
  } else {
    m_config->Translucency().Opaque();
  }
}

void StopwatchWindow::SetPanelButtonsVisible(bool visible) { m_config->SetButtonsVisible(visible); }

void StopwatchWindow::SetPauseVisible(bool visible) { m_run->SetPauseVisible(visible); }

}  // namespace kronvik
