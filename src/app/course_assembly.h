#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/course/command_event.h"
#include "core/course/course_edge_filter.h"
#include "core/course/course_record_file.h"
#include "core/course/course_settings.h"
#include "core/course/course_station.h"
#include "core/course/course_stopwatch.h"
#include "core/course/course_transport.h"
#include "core/course/kernel_clock_state.h"
#include "core/course/private_file.h"
#include "core/course/utc_mapper.h"
#include "core/settings/program_files.h"
#include "ui/background_task.h"
#include "ui/course_window.h"
#include "ui/program_module.h"

class QAction;

namespace kronvik {

class CsvExportDialog;
class QtCourseListener;
class SerialTrigger;
class StopwatchCommands;
class StopwatchWindow;
class UserPrompts;

// The station's part in a course, when one is configured: the course items on the Hardware
// menu, the course window, the station's events from its edges and commands, and, once the
// program has shown its first frame, the transport module, the course record and the broker.
// Without a course the program builds none of it.
class CourseAssembly : public QObject, private CourseStationOutput {
  Q_OBJECT

 public:
  // All of them outlive the course. protocol_path: the course record lies beside it unless the
  // settings name one.
  CourseAssembly(LoadedCourseSettings loaded, const ProgramFiles& files,
                 const QString& protocol_path, StopwatchWindow& window, SerialTrigger& trigger,
                 StopwatchCommands& commands, UserPrompts& prompts);
  ~CourseAssembly() override;
  CourseAssembly(const CourseAssembly&) = delete;
  CourseAssembly& operator=(const CourseAssembly&) = delete;

  // Joins once the stopwatch window has shown its first frame.
  void JoinAfterFirstFrame();
  CourseWindow& Window() { return *m_window; }

 private:
  // What is read off the interface thread before the station can join.
  struct Preparation {
    ProgramModule module;
    std::optional<std::string> record;
    PrivateFile password;
    PrivateFileError key = PrivateFileError::kNone;
  };

  void Join();
  static Preparation Prepare(const CourseSettings& settings,
                             const std::vector<std::string>& module_folders,
                             const std::string& record_path, const std::string& persistence_folder);
  void Joined(const Preparation& prepared);
  QString PreparationProblem(const Preparation& prepared) const;
  CourseTransportOptions TransportOptions(const Preparation& prepared) const;
  void OnEdge(uint32_t modem_status, std::optional<int64_t> stamp);
  void OnCommand(const StopwatchChange& change, int64_t count);
  void AddOwnEvent(CourseEventKind kind, int64_t count);
  void MarkDidNotFinish();
  void PublishStatus(bool online);
  void Changed();
  void ShowWindow();

  // CourseStationOutput
  void PublishEvent(const std::string& topic, const std::string& message) override;
  void WriteRecord(const std::vector<std::string>& lines) override;

  std::optional<CourseSettings> m_settings;
  StopwatchWindow& m_stopwatch_window;
  SerialTrigger& m_trigger;
  UtcMapper m_utc;
  KernelClockState m_clock;
  CourseEdgeFilter m_edges;
  CourseRecordFile m_record;
  std::string m_persistence_folder;
  std::optional<CourseStopwatch> m_course_stopwatch;
  CourseConnection m_connection;
  // Own events made before the station joined: they join with it.
  std::vector<std::pair<CourseEventKind, int64_t>> m_early_events;
  bool m_placed = false;
  CourseWindow* m_window = nullptr;
  QAction* m_show_action = nullptr;
  QAction* m_did_not_finish_action = nullptr;
  CsvExportDialog* m_export = nullptr;
  QTimer m_refresh;
  int m_refreshes = 0;
  std::unique_ptr<CourseStation> m_station;
  std::unique_ptr<QtCourseListener> m_listener;
  // Ended before the listener it calls.
  std::unique_ptr<CourseTransport> m_transport;
  BackgroundTask<Preparation> m_preparing;
};

// The course of the settings, if one is configured; nullptr without one.
std::unique_ptr<CourseAssembly> JoinConfiguredCourse(
    SettingsStore& store, const ProgramFiles& files, const QString& protocol_path,
    StopwatchWindow& window, SerialTrigger& trigger, StopwatchCommands& commands,
    UserPrompts& prompts);

}  // namespace kronvik
