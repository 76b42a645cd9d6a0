#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "core/course/course_station.h"
#include "core/time/clock_format.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kronvik {

// How the station stands with the broker and its record, beside what the station itself knows.
struct CourseConnection {
  bool connected = false;
  // Events the broker has not taken yet.
  int waiting = 0;
  // Why the station takes no part in the course; empty while it does.
  QString problem;
  // The course record could not be written the last time.
  bool record_failed = false;
  QString record_path;
};

// The course at a glance: the broker connection, the other stations and their clocks, this
// station's clock, and every run of the course with its time, shown with no more fraction
// digits than the two clocks' error bound allows.
class CourseWindow : public QWidget {
  Q_OBJECT

 public:
  // format: the display precision and digit count of the stopwatch.
  CourseWindow(const QString& course, const ClockFormat& format, QWidget* owner = nullptr);

  // station: nullptr while the station is not running (starting, or a problem).
  void Render(const CourseStation* station, const CourseConnection& connection);

 signals:
  void DidNotFinishRequested();
  void ExportRequested();

 private:
  QString StateText(const CourseStation* station, const CourseConnection& connection) const;
  void FillRuns(const CourseStation& station);

  QString m_course;
  ClockFormat m_format;
  QLabel* m_state = nullptr;
  QTreeWidget* m_runs = nullptr;
  QPushButton* m_did_not_finish = nullptr;
  QPushButton* m_export = nullptr;
  // What the list of runs shows.
  std::string m_signature;
};

}  // namespace kronvik
