#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/course/clock_state_source.h"
#include "core/course/course_event.h"
#include "core/course/course_message.h"
#include "core/course/course_pairing.h"
#include "core/course/course_record_lines.h"
#include "core/course/course_settings.h"
#include "core/course/duplicate_filter.h"
#include "core/course/utc_mapper.h"

namespace kronvik {

// Where a station's events and record lines go: the broker and the course record.
class CourseStationOutput {
 public:
  virtual ~CourseStationOutput() = default;
  virtual void PublishEvent(const std::string& topic, const std::string& message) = 0;
  // Lines for the course record in their order, each without its line end.
  virtual void WriteRecord(const std::vector<std::string>& lines) = 0;
};

// Another station of the course as this one knows it.
struct PeerState {
  // Its status message came: it is online or the broker said it went away.
  bool status_seen = false;
  bool online = false;
  ClockState clock;
  // Events received from it.
  int events = 0;
};

// One station of a course: makes the station's own events, takes the others' from the broker,
// drops duplicates and refuses strangers, pairs all of them into the course's runs and keeps
// the course record. Every station keeps the whole course, so each shows every run.
class CourseStation {
 public:
  // All of them outlive the station.
  CourseStation(CourseSettings settings, UtcMapper& utc, ClockStateSource& clock,
                CourseStationOutput& output);

  // The events and lines of the course record from an earlier run of the program, before any
  // new event: the station numbers its events on from its highest one there.
  void Restore(const CourseRecordContents& record);
  // The station's own counting edge or command at a count of the stopwatch's counter.
  const CourseEvent& AddOwnEvent(CourseEventKind kind, int64_t count);
  // Marks the oldest start on the course "did not finish"; false when no one is on it.
  bool MarkDidNotFinish();
  // A message the broker delivered on a topic of the course.
  void Receive(const std::string& topic, const std::string& message);
  // Reads the clock's state again and pairs again at the present time, so an open start runs
  // out of the maximum course time.
  void Refresh();

  const CourseSettings& Settings() const { return m_settings; }
  const std::vector<CourseRun>& Runs() const { return m_runs; }
  // The start the next finish goes to; nullptr when no one is on the course.
  const CourseEvent* OldestOnCourse() const;
  const std::map<std::string, PeerState>& Peers() const { return m_peers; }
  // The station's own state for the others.
  StationStatus OwnStatus() const { return {m_settings.station, true, m_clock_state}; }
  const ClockState& Clock() const { return m_clock_state; }
  int RefusedEvents() const { return m_refused; }
  int DuplicateEvents() const { return m_duplicates; }
  // Events of the other stations that have not arrived although later ones have.
  uint64_t MissingEvents() const;

 private:
  void Accept(CourseEvent event);
  void Refuse(const std::string& station, const std::string& reason);
  // Pairs again and writes the lines of the runs that changed.
  void Update(std::vector<std::string> lines);

  CourseSettings m_settings;
  UtcMapper& m_utc;
  ClockStateSource& m_clock;
  CourseStationOutput& m_output;
  ClockState m_clock_state;
  std::vector<CourseEvent> m_events;
  DuplicateFilter m_seen;
  uint64_t m_next_sequence = 1;
  std::vector<CourseRun> m_runs;
  std::map<std::string, PeerState> m_peers;
  // The latest line written for each run key.
  std::map<std::string, std::string> m_run_lines;
  bool m_record_begun = false;
  int m_refused = 0;
  int m_duplicates = 0;
};

}  // namespace kronvik
