/*
 * Writes course events and runs as lines of the record and reads them back for a station that
 * starts again. Event lines turn back into events. Run lines are derived from events, so reading
 * keeps only their text, under a key made from the event they stand for. RunLines and RunLineKey
 * both form that key through RecordKey, which keeps the writing and the reading side in step.
 */
#include "core/course/course_record_lines.h"

#include "core/course/course_message.h"
#include "core/course/record_fields.h"
#include "core/course/utc_text.h"

namespace kronvik {
namespace {

constexpr int64_t kMillisecond = 1000000;
constexpr int64_t kSecond = 1000000000;
constexpr int kMillisecondDecimals = 3;  // to the microsecond
constexpr int kSecondDecimals = 6;

constexpr std::string_view kHeader = "COURSE";
constexpr std::string_view kEvent = "EVENT";
constexpr std::string_view kRun = "RUN";
constexpr std::string_view kSplit = "SPLIT";
constexpr std::string_view kDidNotFinish = "DNF";
constexpr std::string_view kNoStart = "NOSTART";
constexpr std::string_view kRefused = "REFUSED";
// The leading word and eleven values; the last two are the marked start and stay empty for other
// kinds.
constexpr size_t kEventFields = 12;

// No separator is written while the line is still empty, so the first field must hold text: an
// empty one would vanish and shift the fields after it.
std::string Join(std::initializer_list<std::string_view> fields) {
  std::string line;
  for (const std::string_view field : fields) {
    if (!line.empty()) line += ';';
    line += field;
  }
  return line;
}

std::string Milliseconds(int64_t ns) {
  return FormatDecimal(ns, kMillisecond, kMillisecondDecimals);
}

std::string_view TrustName(TimeTrust trust) {
  switch (trust) {
    case TimeTrust::kTrusted:
      return "ok";
    case TimeTrust::kUnsynchronised:
      return "unsynchronised";
    case TimeTrust::kOverLimit:
      break;
  }
  return "over-limit";
}

std::string Key(std::string_view role, const EventId& id) {
  return RecordKey(role, id.station, std::to_string(id.sequence));
}

// "<UTC>;<station>;<number>" of an event.
std::string Place(const CourseEvent& event) {
  return Join({FormatUtc(event.utc_ns), event.id.station, std::to_string(event.id.sequence)});
}

std::string TimedLine(std::string_view kind, const CourseEvent& from, const CourseEvent& to,
                      int64_t limit_ns) {
  const BoundedTime time = TimeBetween(from, to, limit_ns);
  return Join({kind, Place(from), Place(to), FormatDecimal(time.time_ns, kSecond, kSecondDecimals),
               Milliseconds(time.bound_ns), TrustName(time.trust)});
}

}  // namespace

std::string CourseHeaderLine(std::string_view course, std::string_view station, StationRole role) {
  return Join({kHeader, course, station, RoleName(role)});
}

std::string EventLine(const CourseEvent& event) {
  const bool mark = event.kind == CourseEventKind::kDidNotFinish;
  return Join({kEvent, FormatUtc(event.utc_ns), KindName(event.kind), event.id.station,
               std::to_string(event.id.sequence), Milliseconds(EventErrorNs(event)),
               event.clock.synchronised ? "synchronised" : "unsynchronised",
               Milliseconds(event.clock.estimated_error_ns),
               Milliseconds(event.clock.maximum_error_ns), Milliseconds(event.mapping_error_ns),
               mark ? event.target.station : "",
               mark ? std::to_string(event.target.sequence) : ""});
}

// The bound in f[5] is left unread, because EventErrorNs works it out from the event again. Times
// come back to the microsecond, while the broker message carries whole nanoseconds.
std::optional<CourseEvent> ParseEventLine(std::string_view line) {
  const std::vector<std::string_view> f = SplitFields(line);
  if (f.size() != kEventFields || f[0] != kEvent) return std::nullopt;
  CourseEvent event;
  const std::optional<int64_t> utc = ParseUtc(f[1]);
  const std::optional<CourseEventKind> kind = KindNamed(f[2]);
  const std::optional<int64_t> estimated = ParseDecimal(f[7], kMillisecond);
  const std::optional<int64_t> maximum = ParseDecimal(f[8], kMillisecond);
  const std::optional<int64_t> mapping = ParseDecimal(f[9], kMillisecond);
  event.id.station = std::string(f[3]);
  if (!utc || !kind || !estimated || !maximum || !mapping || !IsCourseName(event.id.station) ||
      !ParseField(f[4], event.id.sequence) || (f[6] != "synchronised" && f[6] != "unsynchronised"))
    return std::nullopt;
  event.utc_ns = *utc;
  event.kind = *kind;
  event.clock = {f[6] == "synchronised", *estimated, *maximum};
  event.mapping_error_ns = *mapping;
  if (event.kind == CourseEventKind::kDidNotFinish) {
    event.target.station = std::string(f[10]);
    if (!ParseField(f[11], event.target.sequence)) return std::nullopt;
  }
  return event;
}

std::string RefusedLine(int64_t utc_ns, std::string_view station, std::string_view reason) {
  return Join({kRefused, FormatUtc(utc_ns), station, reason});
}

std::vector<RunRecordLine> RunLines(const CourseRun& run, int64_t limit_ns) {
  std::vector<RunRecordLine> lines;
  switch (run.state) {
    case CourseRunState::kFinished:
      lines.push_back(
          {Key(kRun, run.finish->id), TimedLine(kRun, *run.start, *run.finish, limit_ns)});
      break;
    case CourseRunState::kNoStart:
      // Keyed like the RUN line of the same finish, for example "RUN:goal#12". When the missing
      // start arrives late, the RUN line then takes the place of this one.
      lines.push_back({Key(kRun, run.finish->id), Join({kNoStart, Place(*run.finish)})});
      break;
    case CourseRunState::kDidNotFinish:
      lines.push_back(
          {Key(kDidNotFinish, run.start->id),
           Join({kDidNotFinish, Place(*run.start), run.timed_out ? "timeout" : "marked"})});
      break;
    case CourseRunState::kOnCourse:
      break;
  }
  // Splits get their lines while the run is still on the course too. Pairing gives splits only to
  // runs with a start, so the start can be read here.
  for (const CourseEvent& split : run.splits)
    lines.push_back({Key(kSplit, split.id), TimedLine(kSplit, *run.start, split, limit_ns)});
  return lines;
}

std::string RecordKey(std::string_view role, std::string_view station, std::string_view number) {
  std::string key(role);
  key += ':';
  key += station;
  key += '#';
  key += number;
  return key;
}

std::optional<std::string> RunLineKey(std::string_view line) {
  const std::vector<std::string_view> f = SplitFields(line);
  // In "RUN;UTC;gate1;7;UTC;goal;12;..." fields 5 and 6 name the finish and give "RUN:goal#12";
  // fields 2 and 3 name the start. A line cut off before its key fields has no key.
  if ((f[0] == kRun || f[0] == kSplit) && f.size() >= 7) return RecordKey(f[0], f[5], f[6]);
  if (f[0] == kNoStart && f.size() >= 4) return RecordKey(kRun, f[2], f[3]);
  if (f[0] == kDidNotFinish && f.size() >= 4) return RecordKey(kDidNotFinish, f[2], f[3]);
  return std::nullopt;
}

CourseRecordContents ReadCourseRecord(std::string_view bytes) {
  CourseRecordContents contents;
  for (const std::string_view line : RecordLines(bytes)) {
    if (line.starts_with(std::string(kHeader) + ";")) contents.begun = true;
    // Header and refusal lines are neither events nor run lines, so they add nothing to either
    // list.
    if (std::optional<CourseEvent> event = ParseEventLine(line)) {
      contents.events.push_back(std::move(*event));
    } else if (const std::optional<std::string> key = RunLineKey(line)) {
      // Assigning, where insert would keep the first line, lets a later line with the same key
      // replace the earlier one.
      contents.run_lines[*key] = std::string(line);
    }
  }
  return contents;
}

// The lines are views into bytes, which must outlive them. "a\r\nb" gives "a" and "b"; a line end
// at the very end adds no empty line, but an empty line in between is kept.
std::vector<std::string_view> RecordLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // Must come before the next step: npos + 1 wraps to 0, nothing would be removed and the loop
    // would not end.
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace kronvik
