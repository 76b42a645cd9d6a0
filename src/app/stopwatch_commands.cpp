/*
 * Carries out what the user asks for by button, label, menu, key or system-wide hot key. Start,
 * stop, reset, lap and pause arrive with the timestamp of the press, which RunAt and PauseAt turn
 * into a count of the stopwatch's clock, so that the run is timed by the press and not by its
 * handling. Other commands go through Run to their action. The panel, the help, the About box and
 * the protocol window are set after construction, and a command whose window is not there yet does
 * nothing. Hot keys wait for RegisterHotKeys.
 */
#include "app/stopwatch_commands.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <vector>

#include "app/day_calendar.h"
#include "app/key_shortcut_code.h"
#include "app/protocol_file.h"
#include "app/settings_binding.h"
#include "app/stopwatch_window.h"
#include "core/clock/posix_timer_platform.h"
#include "core/layout/panel_layout.h"
#include "core/stopwatch/stopwatch.h"
#include "platform/dbus/portal_global_shortcuts.h"
#include "platform/dbus/session_bus.h"
#include "platform/global_hot_keys.h"
#include "ui/about_dialog.h"
#include "ui/csv_export_dialog.h"
#include "ui/help_file_lookup.h"
#include "ui/help_window.h"
#include "ui/protocol_window.h"
#include "ui/settings_panel.h"
#include "ui/split_list_box.h"
#include "ui/text_editor.h"
#include "widgets/click_watcher.h"
#include "widgets/color_button.h"
#include "widgets/led_indicator.h"

namespace kronvik {
namespace {

// The popup menu opens this far left of the menu button, below it.
constexpr int kPopupMenuOffset = 62;

// The system-wide hot keys; a press raises its index in this list.
std::vector<KeyRow> HotKeys() {
  std::vector<KeyRow> hot_keys;
  // The index counts the desktop rows alone, in table order: if these are rows 2 and 5, their
  // indexes are 0 and 1. Registration and OnGlobalHotKey both use this list, so a change of its
  // order has to reach both.
  for (const KeyRow& row : KeyTable())
    if (row.scope == KeyScope::kDesktop) hot_keys.push_back(row);
  return hot_keys;
}

}  // namespace

StopwatchCommands::StopwatchCommands(StopwatchWindow& window, SettingsBinding& settings,
                                     const ProtocolFile& protocol, const ProgramFiles& files,
                                     UserPrompts& prompts)
    : m_window(window),
      m_model(window.Model()),
      m_settings(settings),
      m_protocol(protocol),
      m_files(files),
      m_prompts(prompts),
      m_stamps(window.Model().Clock(), PosixTimerPlatform().PerformanceCounterReader()),
      m_keys(window.Bindings(), &window,
             [this](Command command, quint64 timestamp) { RunAt(command, timestamp); }) {
  m_keys.SetRunControls({window.Widgets().start_stop_button, window.Widgets().split_list});
  // Made before the menu is connected, because PrepareMenu asks it whether an export is running.
  m_export = new CsvExportDialog(prompts, this);
  ConnectControls();
  ConnectMenu();
}

StopwatchCommands::~StopwatchCommands() = default;

void StopwatchCommands::ConnectControls() {
  const StopwatchControls& w = m_window.Widgets();
  // A press of any mouse button acts at once, as the keys do.
  connect(w.start_stop_button, &ColorButton::MouseDown, this, [this] {
    // The button keeps the timestamp of its press, so a busy event loop does not shift the start
    // or stop.
    RunAt(Command::kStartStopReset, m_window.Widgets().start_stop_button->PressTimestamp());
  });
  connect(w.lap_button, &ColorButton::MouseDown, this,
          [this] { RunAt(Command::kLap, m_window.Widgets().lap_button->PressTimestamp()); });
  connect(w.pause_button, &ColorButton::MouseDown, this,
          [this] { PauseAt(m_window.Widgets().pause_button->PressTimestamp()); });
  connect(w.countdown_led, &LedIndicator::clicked, this, [this] { m_model.ToggleMode(); });
  connect(w.menu_button, &QToolButton::clicked, this, &StopwatchCommands::ShowMenu);
  connect(w.minimize_button, &QToolButton::clicked, this, &StopwatchCommands::MinimizeAllWindows);
  connect(w.sound_button, &QToolButton::clicked, this, &StopwatchCommands::ToggleSound);
  connect(w.calendar, &DayCalendar::Activated, this, &StopwatchCommands::CloseCalendar);
  // The labels act on left clicks, like buttons.
  connect(new ClickWatcher(w.best_time), &ClickWatcher::DoubleClicked, this,
          [this] { m_model.ClearBestTime(); });
  connect(new ClickWatcher(w.mode_caption), &ClickWatcher::Clicked, this,
          [this] { m_model.ToggleMode(); });
  connect(new ClickWatcher(w.date_label), &ClickWatcher::Clicked, this,
          &StopwatchCommands::ToggleCalendar);
}

void StopwatchCommands::ConnectMenu() {
  const MainMenu& m = m_window.Popup();
  // Runs at each opening, so the entries follow a protocol file that has appeared or gone since
  // the last time.
  connect(m.menu, &QMenu::aboutToShow, this, &StopwatchCommands::PrepareMenu);
  connect(m.settings_action, &QAction::triggered, this, &StopwatchCommands::OpenSettingsPanel);
  connect(m.protocol_action, &QAction::triggered, this, &StopwatchCommands::ToggleProtocolWindow);
  connect(m.export_csv_action, &QAction::triggered, this, &StopwatchCommands::ExportCsv);
  connect(m.edit_protocol_action, &QAction::triggered, this, &StopwatchCommands::EditProtocolFile);
  connect(m.reset_action, &QAction::triggered, this, [this] { m_model.ForceReset(); });
  connect(m.zoom_action, &QAction::triggered, &m_window, &StopwatchWindow::ToggleZoom);
  connect(m.show_best_action, &QAction::triggered, this, [this] { m_model.ToggleBestTimeShown(); });
  connect(m.clear_best_action, &QAction::triggered, this, [this] { m_model.ClearBestTime(); });
  connect(m.help_action, &QAction::triggered, this, &StopwatchCommands::ShowHelp);
  connect(m.calendar_action, &QAction::triggered, this, &StopwatchCommands::ToggleCalendar);
  connect(m.about_action, &QAction::triggered, this, &StopwatchCommands::ShowAbout);
  connect(m.quit_action, &QAction::triggered, &m_window, &QWidget::close);
}

void StopwatchCommands::Run(Command command) {
  // A disabled command ends here. The menu's entries call their methods directly and do not pass
  // this check.
  if (!m_window.Bindings().Enabled(command)) return;
  switch (command) {
    case Command::kStartStopReset:
      return m_model.InvokeStartStopReset();
    case Command::kLap:
      return m_model.InvokeLap();
    case Command::kZoom:
      return m_window.ToggleZoom();
    case Command::kForcedReset:
      return m_model.ForceReset();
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
    // Nothing to carry out; the case is listed because the switch has no default.
    case Command::kTakeNumLock:
      return;
    case Command::kAbout:
      return ShowAbout();
    case Command::kPause:
      return m_model.TogglePause();
    case Command::kCloseProtocolWindow:
      if (m_protocol_window) m_protocol_window->CloseOnEscape();
      return;
    case Command::kFindInProtocol:
      if (m_protocol_window) m_protocol_window->OpenFind();
      return;
    case Command::kFindNext:
      if (m_protocol_window) m_protocol_window->FindNext();
      return;
    case Command::kFindPrevious:
      if (m_protocol_window) m_protocol_window->FindPrevious();
      return;
  }
}

// Runs a start, stop, reset or lap at the moment of its press and reports it with the state and
// the split count before and after. RunCommanded is emitted even when the command was disabled or
// changed nothing; the values before and after are then the same. Pause and the other commands
// leave early and send no such signal.
void StopwatchCommands::RunAt(Command command, quint64 timestamp) {
  if (command == Command::kPause) return PauseAt(timestamp);
  const bool lap = command == Command::kLap;
  if (!lap && command != Command::kStartStopReset) return Run(command);
  // The lower 32 bits of the timestamp are used: 4294967301, which is 2^32 + 5, becomes 5.
  const std::optional<int64_t> count = m_stamps.CountAt(static_cast<uint32_t>(timestamp));
  StopwatchChange change{
      .lap = lap, .before = m_model.State(), .splits_before = m_model.SplitCount()};
  // Taken before the command acts, so when the stamp gives no count, the reported moment does not
  // include the time the command takes.
  const int64_t moment = count.value_or(m_model.Clock().ReadCounter());
  // A disabled command takes the other branch even with a count, and Run turns it away there.
  if (count && m_window.Bindings().Enabled(command)) {
    lap ? m_model.InvokeLapAt(*count) : m_model.InvokeStartStopResetAt(*count);
  } else {
    Run(command);
  }
  change.after = m_model.State();
  change.splits_after = m_model.SplitCount();
  emit RunCommanded(change, moment);
}

void StopwatchCommands::PauseAt(quint64 timestamp) {
  const std::optional<int64_t> count = m_stamps.CountAt(static_cast<uint32_t>(timestamp));
  if (count) {
    m_model.TogglePauseAt(*count);
  } else {
    m_model.TogglePause();
  }
}

void StopwatchCommands::SetAbout(AboutDialog* about) { m_about = about; }

void StopwatchCommands::SetPanel(SettingsPanel* panel) { m_panel = panel; }

void StopwatchCommands::SetHelp(HelpWindow* help) { m_help = help; }

void StopwatchCommands::SetProtocolWindow(ProtocolWindow* window) {
  m_protocol_window = window;
  // The key handler has a pointer of its own, so both are set together.
  m_keys.SetProtocolWindow(window);
}

void StopwatchCommands::OpenSettingsPanel() {
  SettingsPanel* panel = m_panel;
  if (!panel || panel->isVisible()) return;  // not built yet, or already sliding or open
  // Room on the screen for the main window and the slid-out two thirds of the panel.
  const QRect screen = m_window.screen()->geometry();
  // The screen's own x is part of its right edge: a second screen that starts at 1920 and is 1920
  // wide ends at 3840.
  const int left =
      RoomForPanel(screen.x() + screen.width(), m_window.x(), m_window.width(), panel->width());
  // The window moves to the left or not at all. At x 1500, a result of 1400 moves it to 1400, and
  // a result of 1600 leaves it.
  if (left < m_window.x()) m_window.move(left, m_window.y());
  // The panel opens with the live values, and its own are applied after it was accepted; with
  // another result nothing is changed here.
  if (panel->Open(m_settings.CurrentPanelValues()) == QDialog::Accepted)
    m_settings.ApplyPanelValues(panel->Values());
}

void StopwatchCommands::ToggleProtocolWindow() {
  if (m_protocol_window) m_protocol_window->ToggleFromCommand();
}

void StopwatchCommands::EditProtocolFile() { StartTextEditor(m_protocol.Path()); }

void StopwatchCommands::ShowMenu() {
  const QToolButton* button = m_window.Widgets().menu_button;
  // A button at x 100 and y 10 that is 20 high gives the point (38, 30) in the window, which is
  // then mapped to the screen.
  m_window.Popup().menu->popup(
      m_window.mapToGlobal(QPoint(button->x() - kPopupMenuOffset, button->y() + button->height())));
}

void StopwatchCommands::PrepareMenu() {
  const bool exists = QFileInfo::exists(m_protocol.Path());
  m_window.Popup().protocol_action->setEnabled(exists);
  // Without the file there is nothing to export, and while an export runs the entry stays
  // disabled.
  m_window.Popup().export_csv_action->setEnabled(exists && !m_export->Running());
}

void StopwatchCommands::ExportCsv() {
  // One export at a time: the menu serves on while one is written, and a second one into the
  // same file would mix their rows.
  if (m_export->Running()) return;
  // Edits still in the protocol window are offered for saving first, so they are exported.
  if (!m_protocol_window || m_protocol_window->ConfirmDiscardOrSave(
                                this, [this] { ChooseCsvFile(); }) == EditsDecision::kGoOn)
    ChooseCsvFile();
}

void StopwatchCommands::ChooseCsvFile() { m_export->Start(&m_window, m_protocol.Path()); }

void StopwatchCommands::FinishExport() { m_export->Finish(); }

void StopwatchCommands::ToggleSound() {
  m_model.SetSoundOn(!m_model.SoundOn());
  // The glyph is drawn from what the model holds after the change, so the button and the sound
  // cannot disagree.
  ShowSoundGlyph(m_window.Widgets(), m_model.SoundOn());
}

void StopwatchCommands::MinimizeAllWindows() {
  // Hidden windows are left out, because showMinimized() would make them visible.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isWindow()) window->showMinimized();
}

void StopwatchCommands::ToggleCalendar() {
  // The check mark of the menu entry is the record of whether the calendar is open. This method
  // and CloseCalendar set the mark and the calendar together, and new code that opens or closes it
  // must do the same.
  QAction* item = m_window.Popup().calendar_action;
  const bool open = !item->isChecked();
  item->setChecked(open);
  m_window.Widgets().calendar->SetOpen(open);
}

void StopwatchCommands::CloseCalendar() {
  m_window.Widgets().calendar->SetOpen(false);
  m_window.Popup().calendar_action->setChecked(false);
}

void StopwatchCommands::ShowHelp() {
  if (!m_help) return;
  // Looked up at each call, so a help file installed while the program runs is found.
  const HelpFileLookup lookup = HelpFileLookup::FindInstalled(m_files);
  if (lookup.found.isEmpty()) {
    m_prompts.ShowError(lookup.ErrorText());
    return;
  }
  m_help->ShowContents(lookup.found);
}

void StopwatchCommands::ShowAbout() {
  if (m_about) m_about->exec();
}

void StopwatchCommands::RegisterHotKeys() {
  m_hot_keys = new GlobalHotKeys(this);
  connect(m_hot_keys, &GlobalHotKeys::Pressed, this, &StopwatchCommands::OnGlobalHotKey);
  // Added in the order of HotKeys(), so the index a press brings back picks the same row in
  // OnGlobalHotKey.
  for (const KeyRow& hot_key : HotKeys()) {
    const QKeyCombination key = KeyCombinationOf(hot_key.key);
    m_hot_keys->Add(key.key(), key.keyboardModifiers());
  }
  m_hot_keys->SetActive(true);
  const auto bus = RunningSessionBus();
  // The X grabs remain the sole source of hot keys outside a Wayland session, and also when no
  // session bus is running.
  if (!PortalGlobalShortcuts::WaylandSession() || !bus) return;
  // Under Wayland the X grabs see keys only while an X program has the focus: the desktop's
  // portal takes the keys over once it has bound them.
  auto* portal = new PortalGlobalShortcuts(*bus, this);
  // The portal's signal is used for its index alone, and 0 is passed as the timestamp.
  connect(portal, &PortalGlobalShortcuts::Pressed, this,
          [this](int index) { OnGlobalHotKey(index, 0); });
  // The grabs stay active until the portal reports its keys as bound, so there is no gap between
  // the two. After that they are switched off, as one press could otherwise act twice.
  connect(portal, &PortalGlobalShortcuts::Bound, m_hot_keys,
          [this] { m_hot_keys->SetActive(false); });
  // The same list in the same order as for the grabs, so an index means the same command from
  // either source.
  for (const KeyRow& hot_key : HotKeys()) {
    const QKeyCombination key = KeyCombinationOf(hot_key.key);
    portal->Add(key.key(), key.keyboardModifiers(), hot_key.hot_key_id,
                QCoreApplication::translate(kHotKeyContext, hot_key.hot_key_description));
  }
  portal->SetActive(true);
}

void StopwatchCommands::OnGlobalHotKey(int index, quint64 timestamp) {
  const std::vector<KeyRow> hot_keys = HotKeys();
  // An index outside the list is ignored: with three hot keys, 0 to 2 run a command, while -1 and
  // 3 do nothing.
  if (index >= 0 && index < int(hot_keys.size())) RunAt(hot_keys[index].command, timestamp);
}

}  // namespace kronvik
