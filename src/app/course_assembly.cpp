/*
 * Takes a station into a course in two stages. The constructor builds the window and the menu
 * actions and, with usable settings, hooks into the trigger and the commands; after the first
 * frame Join reads files and loads the transport module in the background, and Joined builds
 * listener, transport and station from the result. Own events then run from OnEdge or OnCommand
 * through AddOwnEvent to the station, which answers through PublishEvent and WriteRecord, while
 * messages of the others come in through the listener. Changed shows the outcome after each step,
 * and a text in m_connection.problem stops the way to the station.
 */
#include "app/course_assembly.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>

#include <algorithm>

#include <unistd.h>

#include "app/serial_trigger.h"
#include "app/stopwatch_commands.h"
#include "app/stopwatch_window.h"
#include "core/course/command_event.h"
#include "core/course/course_message.h"
#include "core/course/course_record_lines.h"
#include "ui/csv_export_dialog.h"
#include "ui/first_frame_watch.h"
#include "ui/qt_course_listener.h"
#include "ui/time_display.h"
#include "ui/user_prompts.h"

namespace kronvik {
namespace {

// The course window and the stations' clocks are looked at again every second; the station
// tells the others its state every tenth time.
constexpr int kRefreshMs = 1000;
constexpr int kStatusEveryRefreshes = 10;
constexpr int kWindowGap = 8;

// An empty text means no problem: Join and AddOwnEvent test m_connection.problem for emptiness, so
// each new error needs a text here, or the station would go on as if its setup were right.
QString SetupProblem(CourseSetupError error) {
  switch (error) {
    case CourseSetupError::kNone:
      break;
    case CourseSetupError::kBadCourseName:
      return CourseWindow::tr("the course name may hold letters, digits, '.', '_' and '-' only");
    case CourseSetupError::kBadRole:
      return CourseWindow::tr("the role is none of start, intermediate and finish");
    case CourseSetupError::kBadStationName:
      return CourseWindow::tr(
          "the station name is missing or holds other characters than letters, "
          "digits, '.', '_' and '-'");
    case CourseSetupError::kBadStationList:
      return CourseWindow::tr("the list of stations holds a name that is no station name");
    case CourseSetupError::kNoBroker:
      return CourseWindow::tr("no broker is set");
    case CourseSetupError::kBrokerWithoutTls:
      return CourseWindow::tr("the broker's address is no TLS address (ssl://host:port)");
    case CourseSetupError::kNoCredentials:
      return CourseWindow::tr(
          "neither a client certificate with its key nor a password file is set");
    case CourseSetupError::kBadNumber:
      return CourseWindow::tr(
          "the error limit or the maximum course time is not a whole number of "
          "0 or more");
  }
  return {};
}

// Keeps the same convention, empty for no problem. kMalformed is also set by Prepare, when a
// password file could be read but not parsed.
QString PrivateFileProblem(PrivateFileError error, const QString& path) {
  switch (error) {
    case PrivateFileError::kNone:
      break;
    case PrivateFileError::kUnreadable:
      return CourseWindow::tr("%1 cannot be read").arg(path);
    case PrivateFileError::kNotRegular:
      return CourseWindow::tr("%1 is no regular file").arg(path);
    case PrivateFileError::kNotOwned:
      return CourseWindow::tr("%1 belongs to another user").arg(path);
    case PrivateFileError::kOpenToOthers:
      return CourseWindow::tr(
                 "%1 may be read by others than its owner; allow only its owner "
                 "(chmod 600)")
          .arg(path);
    case PrivateFileError::kMalformed:
      return CourseWindow::tr(
                 "%1 does not hold a user name on its first line and a password on "
                 "its second")
          .arg(path);
  }
  return {};
}

QString RecordPath(const CourseSettings& settings, const QString& protocol_path) {
  if (!settings.record_file.empty()) return QString::fromStdString(settings.record_file);
  return QFileInfo(protocol_path)
      .absoluteDir()
      .filePath("Course-" + QString::fromStdString(settings.course) + ".txt");
}

}  // namespace

CourseAssembly::CourseAssembly(LoadedCourseSettings loaded, const ProgramFiles& files,
                               const QString& protocol_path, StopwatchWindow& window,
                               SerialTrigger& trigger, StopwatchCommands& commands,
                               UserPrompts& prompts)
    : m_settings(std::move(loaded.settings)),
      m_stopwatch_window(window),
      m_trigger(trigger),
      m_utc(window.Model().Clock(), SystemRealtimeReader()),
      m_record(m_settings ? QFile::encodeName(RecordPath(*m_settings, protocol_path)).toStdString()
                          : std::string()),
      m_preparing(this) {
  const QString course = QString::fromStdString(loaded.course);
  m_window = new CourseWindow(course, window.Format(), &window);
  // Just the settings were moved out of loaded, so its course and error can still be read here.
  m_connection.problem = SetupProblem(loaded.error);
  m_connection.record_path = QFile::decodeName(m_record.Path().c_str());
  m_show_action = new QAction(tr("Course %1 ..").arg(course), this);
  m_show_action->setObjectName("CourseAction");
  m_did_not_finish_action = new QAction(tr("Did not finish"), this);
  m_did_not_finish_action->setObjectName("DidNotFinishAction");
  m_did_not_finish_action->setEnabled(false);
  connect(m_show_action, &QAction::triggered, this, &CourseAssembly::ShowWindow);
  connect(m_did_not_finish_action, &QAction::triggered, this, &CourseAssembly::MarkDidNotFinish);
  connect(m_window, &CourseWindow::DidNotFinishRequested, this, &CourseAssembly::MarkDidNotFinish);
  m_export = new CsvExportDialog(prompts, this);
  connect(m_window, &CourseWindow::ExportRequested, this,
          [this] { m_export->Start(m_window, m_connection.record_path); });
  trigger.SetCourseActions({m_show_action, m_did_not_finish_action});
  // Needs the window and both actions to exist already; the station is still null, and the window
  // is rendered without it.
  Changed();
  // Without usable settings the window and the menu items remain, to show the problem, but no edge
  // or command is listened to. The handlers below may therefore use m_settings unchecked.
  if (!m_settings) return;

  m_persistence_folder =
      QDir(QString::fromStdString(files.data_folder)).filePath("course").toStdString();
  const bool finish = m_settings->role == StationRole::kFinish;
  // The finish alone drives the stopwatch by the course; at the other stations this stays empty,
  // and OnEdge and Changed skip it.
  if (finish) m_course_stopwatch.emplace(window.Model(), m_utc);
  trigger.JoinCourse(
      [this](uint32_t status, std::optional<int64_t> stamp) { OnEdge(status, stamp); }, !finish);
  connect(&commands, &StopwatchCommands::RunCommanded, this,
          [this](const StopwatchChange& change, qint64 count) { OnCommand(change, count); });
  // Set up here but started in Joined, once there is a station to refresh.
  m_refresh.setInterval(kRefreshMs);
  connect(&m_refresh, &QTimer::timeout, this, [this] {
    if (!m_station) return;
    m_station->Refresh();
    // Counted up before the test, so the first status from here goes out at the tenth refresh,
    // about 10 s after the start, not at the first.
    if (++m_refreshes % kStatusEveryRefreshes == 0) PublishStatus(true);
    Changed();
  });
}

// The order matters: the preparation and the timer are stopped first, then the station is reported
// offline while transport and station both still exist. The transport goes here in the body, when
// everything the listener's handlers use is still alive.
CourseAssembly::~CourseAssembly() {
  m_preparing.Cancel();
  m_refresh.stop();
  m_export->Finish();
  if (m_transport) PublishStatus(false);
  m_transport.reset();
}

void CourseAssembly::JoinAfterFirstFrame() {
  // The watch hangs on the stopwatch window, which outlives the course, so the guarded pointer
  // covers a course that is gone before the first frame.
  new FirstFrameWatch(&m_stopwatch_window, [course = QPointer<CourseAssembly>(this)] {
    if (course) course->Join();
  });
}

// The window comes up even when the station cannot join, as it is where the user reads why.
void CourseAssembly::Join() {
  ShowWindow();
  if (!m_settings || !m_connection.problem.isEmpty()) return;
  const std::vector<std::string> module_folders = ProgramModuleFolders();
  // The work runs off the interface thread and so gets copies of all it needs and no access to
  // this object; its result comes back to Joined.
  m_preparing.Start(
      [settings = *m_settings, module_folders, record = m_record.Path(),
       folder = m_persistence_folder](std::stop_token) {
        return Prepare(settings, module_folders, record, folder);
      },
      [this](const Preparation& prepared) { Joined(prepared); });
}

// Reports nothing itself: failures stay in the fields of the result, and PreparationProblem turns
// them into a text later. Being static, it cannot touch members that the interface thread is
// using.
CourseAssembly::Preparation CourseAssembly::Prepare(const CourseSettings& settings,
                                                    const std::vector<std::string>& module_folders,
                                                    const std::string& record_path,
                                                    const std::string& persistence_folder) {
  Preparation prepared;
  prepared.module =
      LoadProgramModule(module_folders, kCourseTransportModule, kCreateCourseTransportSymbol);
  prepared.record = ReadCourseRecordFile(record_path);
  if (!settings.password_file.empty()) {
    prepared.password = ReadPrivateFile(settings.password_file, ::geteuid());
    if (prepared.password.error == PrivateFileError::kNone &&
        !ParsePasswordFile(prepared.password.bytes))
      prepared.password.error = PrivateFileError::kMalformed;
  }
  // Just the verdict on the key file is kept; the transport is given the path, not the contents.
  if (!settings.key_file.empty())
    prepared.key = ReadPrivateFile(settings.key_file, ::geteuid()).error;
  // Creates missing parent folders too, and a folder that already exists is no failure.
  QDir().mkpath(QString::fromStdString(persistence_folder));
  return prepared;
}

// Names the first problem found, in the order module, record, password file, key file. An empty
// module path means that the module was not found, a missing entry that it was found but could not
// be loaded.
QString CourseAssembly::PreparationProblem(const Preparation& prepared) const {
  if (prepared.module.path.isEmpty())
    return tr("the course transport %1 is not installed").arg(prepared.module.file_name);
  if (!prepared.module.entry)
    return tr("the course transport cannot be loaded: %1").arg(prepared.module.error);
  if (!prepared.record)
    return tr("the course record %1 cannot be read").arg(m_connection.record_path);
  if (prepared.password.error != PrivateFileError::kNone)
    return PrivateFileProblem(prepared.password.error,
                              QString::fromStdString(m_settings->password_file));
  return PrivateFileProblem(prepared.key, QString::fromStdString(m_settings->key_file));
}

CourseTransportOptions CourseAssembly::TransportOptions(const Preparation& prepared) const {
  const CourseSettings& settings = *m_settings;
  // The client id stays the same from start to start: course Run1 and station Gate2 give
  // kronvik-Run1-Gate2. The will carries the station's status with online false.
  CourseTransportOptions options{
      .broker_uri = settings.broker_uri,
      .client_id = "kronvik-" + settings.course + "-" + settings.station,
      .subscriptions = {EventSubscription(settings.course), StatusSubscription(settings.course)},
      .persistence_folder = m_persistence_folder,
      .ca_file = settings.ca_file,
      .certificate_file = settings.certificate_file,
      .key_file = settings.key_file,
      .user = {},
      .password = {},
      .will_topic = StatusTopic(settings.course, settings.station),
      .will_message = EncodeStatus({settings.station, false, {}})};
  // Joined has already turned back a password file that does not parse, so no login here means
  // that none is set and the user stays empty.
  if (const std::optional<Login> login = ParsePasswordFile(prepared.password.bytes)) {
    options.user = login->user;
    options.password = login->password;
  }
  return options;
}

// The order is fixed: the listener is connected before the transport that calls it is created, and
// the station is complete before the transport starts, because the message handler uses m_station
// unchecked.
void CourseAssembly::Joined(const Preparation& prepared) {
  m_connection.problem = PreparationProblem(prepared);
  if (!m_connection.problem.isEmpty()) return Changed();
  m_listener = std::make_unique<QtCourseListener>();
  connect(m_listener.get(), &QtCourseListener::Message, this,
          [this](const std::string& topic, const std::string& message) {
            m_station->Receive(topic, message);
            Changed();
          });
  connect(m_listener.get(), &QtCourseListener::Connection, this, [this](bool connected) {
    m_connection.connected = connected;
    if (connected) PublishStatus(true);
    Changed();
  });
  connect(m_listener.get(), &QtCourseListener::Delivered, this, [this] {
    // Held at 0, so a delivery that PublishEvent did not count in this run does not make the
    // number negative.
    m_connection.waiting = std::max(0, m_connection.waiting - 1);
    Changed();
  });
  m_transport.reset(
      prepared.module.Entry<CreateCourseTransport>()(TransportOptions(prepared), *m_listener));
  if (!m_transport) {
    m_connection.problem = tr("the course transport does not take the broker %1 or cannot keep "
                              "events in %2")
                               .arg(QString::fromStdString(m_settings->broker_uri),
                                    QString::fromStdString(m_persistence_folder));
    return Changed();
  }
  // The base is private, so the conversion has to happen here, inside a member; std::make_unique
  // could not do it.
  CourseStationOutput& output = *this;
  m_station = std::make_unique<CourseStation>(*m_settings, m_utc, m_clock, output);
  // The record goes in before the early events, so that these are added to the restored course in
  // the order they were made. Whatever the station publishes meanwhile is handed to a transport
  // that exists but has not started.
  m_station->Restore(ReadCourseRecord(*prepared.record));
  for (const auto& [kind, count] : std::exchange(m_early_events, {}))
    m_station->AddOwnEvent(kind, count);
  m_transport->Start();
  m_refresh.start();
  Changed();
}

// Edges that the filter does not count for the trigger's algorithm are dropped. Without a stamp
// the counter is read now, so the event's time then includes the delay until this call.
void CourseAssembly::OnEdge(uint32_t modem_status, std::optional<int64_t> stamp) {
  if (!m_edges.Counts(m_trigger.Algorithm(), modem_status)) return;
  const int64_t count = stamp.value_or(m_stopwatch_window.Model().Clock().ReadCounter());
  // The finish stops the athlete shown before it is paired and the next one comes up.
  if (m_course_stopwatch) m_course_stopwatch->Finish(count);
  AddOwnEvent(EdgeEventKind(m_settings->role), count);
}

// A change that is no event for this station's role gives no kind and is ignored.
void CourseAssembly::OnCommand(const StopwatchChange& change, int64_t count) {
  if (const std::optional<CourseEventKind> kind = CommandEventKind(m_settings->role, change))
    AddOwnEvent(*kind, count);
}

void CourseAssembly::AddOwnEvent(CourseEventKind kind, int64_t count) {
  // An event is kept while joining is still possible. Once a problem is known no station will come
  // to take it, so it is dropped instead of piling up.
  if (!m_station) {
    // Its moment is kept; it is made once the station has joined.
    if (m_connection.problem.isEmpty()) m_early_events.emplace_back(kind, count);
    return;
  }
  m_station->AddOwnEvent(kind, count);
  Changed();
}

void CourseAssembly::MarkDidNotFinish() {
  if (m_station && m_station->MarkDidNotFinish()) Changed();
}

// Does nothing until transport and station both exist, so callers need not check. The station
// supplies the rest of the status; whether it is online is the caller's to say.
void CourseAssembly::PublishStatus(bool online) {
  if (!m_transport || !m_station) return;
  StationStatus status = m_station->OwnStatus();
  status.online = online;
  m_transport->PublishStatus(StatusTopic(m_settings->course, m_settings->station),
                             EncodeStatus(status));
}

// To be called after anything that may alter the station or the connection. The course stopwatch
// follows the oldest athlete on course, so after a finish it moves to the next one; with nobody on
// course the action is disabled.
void CourseAssembly::Changed() {
  if (m_course_stopwatch && m_station) m_course_stopwatch->Follow(m_station->OldestOnCourse());
  m_did_not_finish_action->setEnabled(m_station && m_station->OldestOnCourse() != nullptr);
  m_window->Render(m_station.get(), m_connection);
}

void CourseAssembly::ShowWindow() {
  // Placed at the first showing only; later the window stays where the user has moved it.
  if (!m_window->isVisible() && !m_placed) {
    // Beside the stopwatch, on the side of the screen where there is room, not over it.
    const QRect stopwatch = m_stopwatch_window.frameGeometry();
    const QRect screen = m_stopwatch_window.screen()->availableGeometry();
    const int right = stopwatch.right() + kWindowGap;
    // With a screen from 0 to 1919 and a course window 500 wide, a stopwatch from 100 to 399 gives
    // 407, as 907 still fits. One from 1500 to 1799 would need 2307, so the window goes left, to
    // 1500 - 8 - 500 = 992, but never past the screen's left edge.
    const int left =
        right + m_window->width() <= screen.right()
            ? right
            : std::max(screen.left(), stopwatch.left() - kWindowGap - m_window->width());
    m_window->move(left, std::max(screen.top(), stopwatch.top()));
    m_placed = true;
  }
  m_window->show();
  m_window->raise();
}

void CourseAssembly::PublishEvent(const std::string& topic, const std::string& message) {
  if (!m_transport) return;
  m_transport->PublishEvent(topic, message);
  // Counts the events handed over but not yet reported as delivered; the listener's Delivered
  // signal takes them off again.
  ++m_connection.waiting;
}

void CourseAssembly::WriteRecord(const std::vector<std::string>& lines) {
  // Tells of the latest append alone: one that succeeds clears an earlier failure. The window
  // shows it at the next Changed.
  m_connection.record_failed = !m_record.Append(lines);
}

std::unique_ptr<CourseAssembly> JoinConfiguredCourse(
    SettingsStore& store, const ProgramFiles& files, const QString& protocol_path,
    StopwatchWindow& window, SerialTrigger& trigger, StopwatchCommands& commands,
    UserPrompts& prompts) {
  LoadedCourseSettings loaded = LoadCourseSettings(store);
  // The course name alone decides: a course with faulty settings is still built, so that its
  // window can name the problem.
  if (loaded.course.empty()) return nullptr;
  auto course = std::make_unique<CourseAssembly>(std::move(loaded), files, protocol_path, window,
                                                 trigger, commands, prompts);
  course->JoinAfterFirstFrame();
  return course;
}

}  // namespace kronvik
