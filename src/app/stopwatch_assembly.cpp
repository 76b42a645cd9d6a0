/*
 * Builds the stopwatch's parts in an order that their dependencies fix, and connects them by
 * signals. Finished runs go from the window to the protocol file, whose signals lead on to the run
 * counter, the warning box and the protocol window. The dialogs and windows built late reach the
 * commands through setters. Work that can wait until the window has been drawn is put off to
 * StartAfterFirstFrame.
 */
#include "app/stopwatch_assembly.h"

#include <QTimer>

#include <string>
#include <vector>

#include "app/course_assembly.h"
#include "app/stopwatch_commands.h"
#include "app/stopwatch_texts.h"
#include "core/layout/main_layout.h"
#include "platform/window_translucency.h"
#include "ui/about_dialog.h"
#include "ui/first_frame_watch.h"
#include "ui/help_window.h"
#include "ui/protocol_path.h"
#include "ui/protocol_window.h"
#include "ui/qt_picker_dialogs.h"
#include "ui/settings_panel.h"
#include "ui/user_prompts.h"

namespace kronvik {
namespace {

std::vector<std::string> ToStdStrings(const QStringList& list) {
  std::vector<std::string> result;
  result.reserve(list.size());
  for (const QString& item : list) result.push_back(item.toStdString());
  return result;
}

}  // namespace

// The members are initialised in the order the class declares them, and each one uses earlier
// ones: the window takes the switches and the protocol file, the trigger takes the window's model,
// and the settings take all three. Moving a declaration would hand out references to objects not
// yet built.
StopwatchAssembly::StopwatchAssembly(const QStringList& arguments, const ProgramFiles& files,
                                     CounterClock& clock, SettingsStore& store,
                                     UserPrompts& prompts)
    : m_files(files),
      m_prompts(prompts),
      // The switches fix the clock format for the whole process.
      m_switches(ParseSwitches(ToStdStrings(arguments))),
      m_protocol(DefaultProtocolPathFor(files), files.data_folder),
      m_window(m_switches, clock, m_protocol),
      m_trigger(m_window.Model(), files.PortMapFile(),
                [this](const QString& error) { m_prompts.ShowError(error); }),
      m_settings(store, prompts, m_window, m_trigger, m_protocol) {
  KeepRunsTheFileDoesNotTake();
  // The serial ports are probed and listed before the settings choose one of them.
  BuildHardwareMenu();
  // The commands connect to the actions of the popup menu, so the menu must have been built by
  // BuildHardwareMenu before.
  m_commands =
      std::make_unique<StopwatchCommands>(m_window, m_settings, m_protocol, m_files, m_prompts);
  m_settings.Restore();
  m_window.ShowFirstState();
  m_window.WatchActivation();
  new FirstFrameWatch(&m_window, [this] { StartAfterFirstFrame(); });
  BuildAboutBox();
  BuildSettingsPanel();
  m_commands->SetHelp(new HelpWindow(&m_window));
  BuildProtocolWindow(store);
  // The settings are restored by now, so Path() names the configured protocol file if there is
  // one.
  m_course = JoinConfiguredCourse(store, files, m_protocol.Path(), m_window, m_trigger, *m_commands,
                                  prompts);
}

StopwatchAssembly::~StopwatchAssembly() {
  m_course.reset();
  m_protocol_window.reset();
  // The destructor's body runs before the members are destroyed, so the save can still read the
  // window, the trigger and the protocol file.
  SaveState();
}

void StopwatchAssembly::StartAfterFirstFrame() {
  m_trigger.OpenStoredPort();
  m_commands->RegisterHotKeys();
  m_window.StartDesktopServices();
}

void StopwatchAssembly::KeepRunsTheFileDoesNotTake() {
  // The window is the context of both connections. It is destroyed before the protocol file, and
  // the connections end with it, so no late signal calls into a window that is gone.
  QObject::connect(&m_protocol, &ProtocolFile::KeptRunsWritten, &m_window,
                   [this](int runs) { m_window.Model().CountWrittenRuns(runs); });
  QObject::connect(&m_protocol, &ProtocolFile::RunKept, &m_window, [this](int error) {
    m_prompts.Warn(StopwatchTexts::RunKept(m_protocol.Path(), error, m_protocol.KeptRuns()));
  });
}

void StopwatchAssembly::BuildHardwareMenu() {
  // A DSR edge may have changed the run.
  QObject::connect(&m_trigger, &SerialTrigger::Triggered, &m_window, &StopwatchWindow::RenderModel);
  m_trigger.BuildHardwareMenu();
  m_window.BuildMenu(m_trigger.HardwareMenu());
}

void StopwatchAssembly::BuildAboutBox() {
  auto* about = new AboutDialog(&m_window);
  QObject::connect(about, &AboutDialog::Closed, &m_window, [this] {
    m_window.Translucency().Opaque();
    m_window.update();
  });
  QObject::connect(about, &AboutDialog::HelpRequested, m_commands.get(),
                   &StopwatchCommands::ShowHelp);
  m_commands->SetAbout(about);
}

void StopwatchAssembly::BuildSettingsPanel() {
  // A top-level window owned by the main window, below it.
  m_panel_dialogs = std::make_unique<QtPickerDialogs>();
  // The zoom level has been restored by now, so the panel is built at the stored size. Its dialogs
  // are declared before it and so outlive it.
  m_panel = std::make_unique<SettingsPanel>(&m_window, m_window.Face(), m_switches.rounding,
                                            ZoomFactor(m_window.ZoomLevel()), *m_panel_dialogs);
  QObject::connect(m_panel.get(), &SettingsPanel::Closing, &m_window, [this] {
    if (m_window.Look().Transparency()) m_window.Translucency().Opaque();
  });
  m_window.SetPanel(m_panel.get());
  m_commands->SetPanel(m_panel.get());
}

void StopwatchAssembly::BuildProtocolWindow(SettingsStore& store) {
  // The path is handed over as a function, so each question gets the current file even after
  // Configure has changed it.
  m_protocol_window = std::make_unique<ProtocolWindow>(
      store, m_prompts, [this] { return m_protocol.Path(); },
      QString::fromStdString(m_files.data_folder));
  QObject::connect(&m_protocol, &ProtocolFile::RunWritten, m_protocol_window.get(),
                   &ProtocolWindow::AppendRun);
  m_window.SetProtocolWindow(m_protocol_window.get());
  m_commands->SetProtocolWindow(m_protocol_window.get());
}

void StopwatchAssembly::FinishFileWork() {
  m_protocol_window->FinishFileWork();
  m_commands->FinishExport();
}

void StopwatchAssembly::SaveSettings() {
  m_window.TickTimer()->stop();
  m_settings.Save();
}

void StopwatchAssembly::SaveState() {
  SaveSettings();
  // Save asks the trigger for its exit values, so the port is closed after it.
  m_trigger.Close();
}

}  // namespace kronvik
