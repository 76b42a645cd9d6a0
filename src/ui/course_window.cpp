/*
 * Shows a course as a block of status text above a tree of runs, with splits as child rows. Render
 * is the single entry for new data: it rewrites the status text, sets which buttons can be used
 * and passes the runs on to FillRuns. The tree is rebuilt only when a text signature of the runs
 * differs from the one kept from the last rebuild, so Render can be called often. The buttons
 * change nothing here; they only emit signals for the owner to act on.
 */
#include "ui/course_window.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/course/course_record_lines.h"
#include "core/course/time_bound.h"
#include "core/course/utc_text.h"

namespace kronvik {
namespace {

constexpr int64_t kNanosecondsPerMillisecond = 1000000;
constexpr int64_t kMillisecond = 1000000;
constexpr int kMillisecondDecimals = 3;
constexpr int kDefaultWidth = 760;
constexpr int kDefaultHeight = 360;
constexpr char kGood[] = "#1a7f1a";
constexpr char kBad[] = "#c01818";

// The values are the tree's column indexes, in the order of the header labels; kColumns, being
// last, is their count.
enum Column { kNumber, kStart, kEnd, kTime, kBound, kState, kFlag, kColumns };

QString Colored(const QString& text, const char* color) {
  // Both values go in with one arg call, so a percent sign and digit inside the text is not taken
  // for a placeholder. Escaping keeps the text from being read as markup.
  return QString("<span style=\"color:%1\">%2</span>").arg(color, text.toHtmlEscaped());
}

QString Milliseconds(int64_t ns) {
  return QString::fromStdString(FormatDecimal(ns, kMillisecond, kMillisecondDecimals));
}

// The moment as a local time of day, to the millisecond, with the station that took it.
QString Moment(const CourseEvent& event) {
  // The division drops what is below a millisecond: 5,123,999,999 ns becomes 5123 ms, shown as
  // 05.123 in the seconds.
  const QString time = QDateTime::fromMSecsSinceEpoch(event.utc_ns / kNanosecondsPerMillisecond)
                           .toString("HH:mm:ss.zzz");
  return QString("%1  %2 #%3")
      .arg(time, QString::fromStdString(event.id.station))
      .arg(event.id.sequence);
}

}  // namespace

CourseWindow::CourseWindow(const QString& course, const ClockFormat& format, QWidget* owner)
    : QWidget(owner, Qt::Window), m_course(course), m_format(format) {
  setObjectName("CourseWindow");
  setWindowTitle(tr("Course %1").arg(course));
  m_state = new QLabel(this);
  m_state->setObjectName("CourseState");
  // StateText returns HTML, so names and messages from outside must be escaped before they go into
  // it.
  m_state->setTextFormat(Qt::RichText);
  m_state->setWordWrap(true);
  m_runs = new QTreeWidget(this);
  m_runs->setObjectName("CourseRuns");
  m_runs->setColumnCount(kColumns);
  m_runs->setHeaderLabels({tr("No."), tr("Start"), tr("Finish or split"), tr("Time"),
                           tr("Error bound (ms)"), tr("State"), tr("Flag")});
  m_runs->setRootIsDecorated(true);
  m_runs->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_did_not_finish = new QPushButton(tr("Did not finish"), this);
  m_did_not_finish->setObjectName("DidNotFinishButton");
  m_did_not_finish->setToolTip(tr("Marks the oldest start on the course as did not finish"));
  m_export = new QPushButton(tr("Export CSV .."), this);
  m_export->setObjectName("CourseExportButton");
  connect(m_did_not_finish, &QPushButton::clicked, this, &CourseWindow::DidNotFinishRequested);
  connect(m_export, &QPushButton::clicked, this, &CourseWindow::ExportRequested);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_did_not_finish);
  buttons->addStretch();
  buttons->addWidget(m_export);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_state);
  layout->addWidget(m_runs, 1);
  layout->addLayout(buttons);
  resize(kDefaultWidth, kDefaultHeight);
  // Starts the window in the joining state, with an empty list and both buttons disabled, until
  // the owner renders a station.
  Render(nullptr, {});
}

void CourseWindow::Render(const CourseStation* station, const CourseConnection& connection) {
  m_state->setText(StateText(station, connection));
  m_did_not_finish->setEnabled(station != nullptr && station->OldestOnCourse() != nullptr);
  // Export depends on the record's path alone, so it can be used even while no station is running.
  m_export->setEnabled(!connection.record_path.isEmpty());
  if (station) {
    FillRuns(*station);
  } else {
    m_runs->clear();
    // The signature must go with the rows. Otherwise a station coming back with the same runs
    // would match it, and the list would stay empty.
    m_signature.clear();
  }
}

QString CourseWindow::StateText(const CourseStation* station,
                                const CourseConnection& connection) const {
  QStringList lines;
  // A problem takes the place of all other status, even when a station is given.
  if (!connection.problem.isEmpty()) {
    lines << Colored(tr("Course %1: %2").arg(m_course, connection.problem), kBad);
    return lines.join("<br>");
  }
  if (station == nullptr) return tr("Course %1: joining ..").arg(m_course).toHtmlEscaped();
  const CourseSettings& settings = station->Settings();
  // Indexed by the role's numeric value, so the order must follow the enumerators, and a new role
  // needs an entry here.
  const QString roles[] = {tr("start"), tr("intermediate"), tr("finish")};
  lines << tr("Course %1, station %2 (%3)")
               .arg(m_course, QString::fromStdString(settings.station),
                    roles[static_cast<int>(settings.role)])
               .toHtmlEscaped();
  QString broker =
      connection.connected ? Colored(tr("connected"), kGood) : Colored(tr("not connected"), kBad);
  if (connection.waiting > 0)
    broker += " " + tr("(%n event(s) waiting for the broker)", "", connection.waiting);
  lines << tr("Broker: %1").arg(broker);
  const ClockState& clock = station->Clock();
  lines << tr("Clock: %1")
               .arg(clock.synchronised ? Colored(tr("synchronised, error bound %1 ms")
                                                     .arg(Milliseconds(ClockErrorNs(clock))),
                                                 kGood)
                                       : Colored(tr("not synchronised"), kBad));
  QStringList peers;
  for (const auto& [name, peer] : station->Peers()) {
    QString state;
    // The first condition that holds decides: a station never heard from is not called offline,
    // and a clock bound is shown only for one that is online and synchronised.
    if (!peer.status_seen) {
      state = tr("not seen");
    } else if (!peer.online) {
      state = Colored(tr("offline"), kBad);
    } else if (!peer.clock.synchronised) {
      state = Colored(tr("online, clock not synchronised"), kBad);
    } else {
      state = Colored(
          tr("online, clock error bound %1 ms").arg(Milliseconds(ClockErrorNs(peer.clock))), kGood);
    }
    peers << QString::fromStdString(name).toHtmlEscaped() + ": " + state;
  }
  lines << tr("Stations: %1").arg(peers.join(", "));
  // The counters take up a line only once one of them is above zero.
  if (station->RefusedEvents() > 0 || station->DuplicateEvents() > 0 ||
      station->MissingEvents() > 0)
    lines << tr("Refused events: %1, duplicates dropped: %2, events missing: %3")
                 .arg(station->RefusedEvents())
                 .arg(station->DuplicateEvents())
                 .arg(station->MissingEvents());
  if (connection.record_failed)
    lines << Colored(tr("The course record %1 cannot be written.").arg(connection.record_path),
                     kBad);
  return lines.join("<br>");
}

void CourseWindow::FillRuns(const CourseStation& station) {
  const int64_t limit = station.Settings().error_limit_ns;
  // Filled anew only when a run changed, so the list keeps its place between the refreshes.
  std::string signature;
  for (const CourseRun& run : station.Runs()) {
    // The signature joins state, start id and record lines of each run: state 1 with start 7 of
    // station A begins "1;A#7". Anything the rows show that can change by itself must be reflected
    // here, or the change will not appear.
    signature += std::to_string(static_cast<int>(run.state)) + ";";
    if (run.start)
      signature += run.start->id.station + "#" + std::to_string(run.start->id.sequence);
    for (const RunRecordLine& line : RunLines(run, limit)) signature += line.text + "\n";
  }
  // With no runs at the first call both signatures are empty, and the list is rightly left empty.
  if (signature == m_signature) return;
  m_signature = signature;
  m_runs->clear();
  int number = 0;
  for (const CourseRun& run : station.Runs()) {
    auto* item = new QTreeWidgetItem(m_runs);
    // The number is the run's position in the station's list, counted from 1, and not an id that
    // belongs to the run.
    item->setText(kNumber, QString::number(++number));
    if (run.start) item->setText(kStart, Moment(*run.start));
    if (run.finish) item->setText(kEnd, Moment(*run.finish));
    QString state;
    switch (run.state) {
      case CourseRunState::kOnCourse:
        state = tr("on the course");
        break;
      case CourseRunState::kFinished:
        state = tr("finished");
        break;
      case CourseRunState::kDidNotFinish:
        state = run.timed_out ? tr("did not finish (maximum time)") : tr("did not finish");
        break;
      case CourseRunState::kNoStart:
        state = tr("finish without a start");
        break;
    }
    // Measures from the run's start to the given event and fills the time, bound and flag cells of
    // a row. It dereferences run.start, so it may be called only for a run that has one.
    const auto show_time = [&](QTreeWidgetItem* row, const CourseEvent& to) {
      const BoundedTime time = TimeBetween(*run.start, to, limit);
      row->setText(kTime, QString::fromStdString(BoundedTimeText(time, m_format)));
      row->setText(kBound, Milliseconds(time.bound_ns));
      if (time.trust == TimeTrust::kUnsynchronised)
        row->setText(kFlag, tr("clock not synchronised"));
      if (time.trust == TimeTrust::kOverLimit)
        row->setText(kFlag, tr("error bound over the limit"));
      row->setForeground(kFlag, QColor(kBad));
    };
    item->setText(kState, state);
    // A finish without a start has nothing to be measured from, so its row shows the moment and
    // state but no time.
    if (run.state == CourseRunState::kFinished) show_time(item, *run.finish);
    for (const CourseEvent& split : run.splits) {
      // Having the run's item as parent nests the split under its run; its time too counts from
      // the start, not from the split before.
      auto* row = new QTreeWidgetItem(item);
      row->setText(kEnd, Moment(split));
      row->setText(kState, tr("split"));
      show_time(row, split);
    }
    // Tree items begin collapsed, and a rebuild makes new ones, so each run is opened again to
    // show its splits.
    item->setExpanded(true);
  }
  // Reached only after a rebuild, so a refresh without changes leaves the user's scroll position
  // alone.
  m_runs->scrollToBottom();
}

}  // namespace kronvik
