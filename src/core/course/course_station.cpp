/*
 * Builds the station's view of the course from one growing event list, fed by its own events, the
 * broker's messages and the restored record. New events pass the duplicate filter, join the list
 * in Accept and end in Update, which pairs the whole list afresh and writes record lines only
 * where a run's text has changed. Pointers into the runs therefore last only until the next
 * Update. Restore has to come first, since it sets the next sequence number and the lines taken as
 * written.
 */
#include "core/course/course_station.h"

#include <algorithm>
#include <utility>

namespace kronvik {
namespace {

constexpr int64_t kNanosecondsPerMicrosecond = 1000;

// Events are kept to the microsecond, as the course record writes them, so a record read back
// pairs to the very same times.
int64_t NearestMicrosecond(int64_t ns) {
  // Integer division cuts toward zero, so the half is added away from zero: 1499 becomes 1000,
  // 1500 becomes 2000 and -1500 becomes -2000.
  const int64_t half = kNanosecondsPerMicrosecond / 2;
  return (ns >= 0 ? ns + half : ns - half) / kNanosecondsPerMicrosecond *
         kNanosecondsPerMicrosecond;
}

// Rounds up so that an error bound is not understated: 1 becomes 1000, while 0 and 1000 stay as
// they are. Holds for values from 0 up.
int64_t MicrosecondUp(int64_t ns) {
  return (ns + kNanosecondsPerMicrosecond - 1) / kNanosecondsPerMicrosecond *
         kNanosecondsPerMicrosecond;
}

ClockState InMicroseconds(const ClockState& clock) {
  return {clock.synchronised, MicrosecondUp(clock.estimated_error_ns),
          MicrosecondUp(clock.maximum_error_ns)};
}

}  // namespace

CourseStation::CourseStation(CourseSettings settings, UtcMapper& utc, ClockStateSource& clock,
                             CourseStationOutput& output)
    : m_settings(std::move(settings)),
      m_utc(utc),
      m_clock(clock),
      m_output(output),
      m_clock_state(InMicroseconds(clock.Read())) {
  // Creates an empty state for every other station, so a lookup in m_peers also tells whether a
  // name belongs to the course. The station itself is left out and is compared by name where it
  // matters.
  for (const std::string& station : m_settings.stations)
    if (station != m_settings.station) m_peers[station];
}

void CourseStation::Restore(const CourseRecordContents& record) {
  m_record_begun = m_record_begun || record.begun;
  // Lines the record already holds count as written, so the Update below adds only those that
  // differ.
  for (const auto& [key, line] : record.run_lines) m_run_lines[key] = line;
  for (const CourseEvent& event : record.events) {
    if (!m_seen.Accept(event.id)) continue;
    m_events.push_back(event);
    // An event from a station no longer on the list is still kept and paired; it is just not
    // counted for a peer.
    if (event.id.station != m_settings.station) {
      const auto peer = m_peers.find(event.id.station);
      if (peer != m_peers.end()) ++peer->second.events;
    }
  }
  // Highest gives 0 without own events, so numbering starts at 1; with 7 as the highest it goes on
  // at 8. The maximum keeps the number from going back.
  m_next_sequence = std::max(m_next_sequence, m_seen.Highest(m_settings.station) + 1);
  Update({});
}

// The returned reference points into m_events and is good only until another event is added.
const CourseEvent& CourseStation::AddOwnEvent(CourseEventKind kind, int64_t count) {
  // Mapped before anything else is done, because the error of the mapping grows with the age of
  // the count.
  const UtcTime utc = m_utc.ToUtc(count);
  m_clock_state = InMicroseconds(m_clock.Read());
  CourseEvent event;
  event.id = {m_settings.station, m_next_sequence++};
  event.kind = kind;
  event.utc_ns = NearestMicrosecond(utc.utc_ns);
  // The rounding to the microsecond counts into the mapping's error.
  event.mapping_error_ns = MicrosecondUp(utc.error_ns + kNanosecondsPerMicrosecond / 2);
  event.clock = m_clock_state;
  // Marks the own number as seen, so the broker's echo of this event is dropped in Receive and not
  // paired twice.
  m_seen.Accept(event.id);
  m_output.PublishEvent(EventTopic(m_settings.course, m_settings.station), EncodeEvent(event));
  Accept(event);
  return m_events.back();
}

bool CourseStation::MarkDidNotFinish() {
  const CourseEvent* start = OldestOnCourse();
  if (start == nullptr) return false;
  CourseEvent mark;
  mark.id = {m_settings.station, m_next_sequence++};
  mark.kind = CourseEventKind::kDidNotFinish;
  // The time is the present moment and not a counter count, so no mapping error is set.
  mark.utc_ns = NearestMicrosecond(m_utc.NowNs());
  mark.clock = m_clock_state;
  // The id is copied before Accept, which rebuilds the runs that start points into.
  mark.target = start->id;
  m_seen.Accept(mark.id);
  m_output.PublishEvent(EventTopic(m_settings.course, m_settings.station), EncodeEvent(mark));
  Accept(mark);
  return true;
}

void CourseStation::Receive(const std::string& topic, const std::string& message) {
  const std::optional<CourseTopic> from = ParseTopic(topic, m_settings.course);
  if (!from) return;  // not a topic of this course: the subscription does not deliver it
  const auto peer = m_peers.find(from->station);
  const bool member = peer != m_peers.end() || from->station == m_settings.station;
  if (from->kind == TopicKind::kStatus) {
    const std::optional<StationStatus> status = DecodeStatus(message);
    // The own status coming back ends here too, as the station has no entry among its peers. A
    // status that does not fit is dropped without counting as refused.
    if (peer == m_peers.end() || !status || status->station != from->station) return;
    peer->second.status_seen = true;
    peer->second.online = status->online;
    peer->second.clock = status->clock;
    return;
  }
  if (!member) return Refuse(from->station, "not a station of the course");
  std::optional<CourseEvent> event = DecodeEvent(message);
  if (!event) return Refuse(from->station, "unreadable");
  // The broker lets each station write only below its own name; a message naming another one
  // is forged.
  if (event->id.station != from->station) return Refuse(from->station, "not its own topic");
  // Comes after the check of the name: a message on the wrong topic must not use up a number, or
  // the real event with that number would be dropped as a duplicate.
  if (!m_seen.Accept(event->id)) {
    if (event->id.station != m_settings.station) ++m_duplicates;  // not our own echo
    return;
  }
  if (peer != m_peers.end()) {
    ++peer->second.events;
  } else {
    // One of our own that the record lost: number on above it.
    m_next_sequence = std::max(m_next_sequence, event->id.sequence + 1);
  }
  Accept(std::move(*event));
}

void CourseStation::Refresh() {
  m_clock_state = InMicroseconds(m_clock.Read());
  Update({});
}

const CourseEvent* CourseStation::OldestOnCourse() const {
  // The first open run is taken, so the order in which PairCourse lists the runs decides which
  // start is the oldest.
  for (const CourseRun& run : m_runs)
    if (run.state == CourseRunState::kOnCourse) return &*run.start;
  return nullptr;
}

uint64_t CourseStation::MissingEvents() const {
  uint64_t missing = 0;
  for (const auto& [station, peer] : m_peers) missing += m_seen.Missing(station);
  return missing;
}

void CourseStation::Accept(CourseEvent event) {
  m_events.push_back(std::move(event));
  // The event's own line goes in first, ahead of the run lines that Update appends because of it.
  Update({EventLine(m_events.back())});
}

void CourseStation::Refuse(const std::string& station, const std::string& reason) {
  ++m_refused;
  // The refused event never enters m_events; only the counter and a record line keep a trace of
  // it.
  Update({RefusedLine(NearestMicrosecond(m_utc.NowNs()), station, reason)});
}

void CourseStation::Update(std::vector<std::string> lines) {
  m_runs = PairCourse(m_events, m_settings.max_course_ns, m_utc.NowNs());
  for (const CourseRun& run : m_runs) {
    for (RunRecordLine& line : RunLines(run, m_settings.error_limit_ns)) {
      // A new key starts with an empty text, so its first line differs and is written. A run that
      // changes later gets a further line under the same key, and Restore lets the last one stand.
      std::string& written = m_run_lines[line.key];
      if (written == line.text) continue;
      // Copied before the next statement moves the text away.
      written = line.text;
      lines.push_back(std::move(line.text));
    }
  }
  if (lines.empty()) return;
  // The header waits for the first line to write, so a course in which nothing happens does not
  // begin a record.
  if (!m_record_begun) {
    lines.insert(lines.begin(),
                 CourseHeaderLine(m_settings.course, m_settings.station, m_settings.role));
    m_record_begun = true;
  }
  m_output.WriteRecord(lines);
}

}  // namespace kronvik
