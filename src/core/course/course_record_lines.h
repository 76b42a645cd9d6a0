#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/course/course_event.h"
#include "core/course/course_pairing.h"
#include "core/course/time_bound.h"

namespace kronvik {

// The course record: a text file of its own beside the protocol, one line per event and per
// run, fields separated by ';', CR LF line ends, UTC to the microsecond, error bounds in
// milliseconds:
//   COURSE;<course>;<station>;<role>                      the first line
//   EVENT;<UTC>;<kind>;<station>;<number>;<bound>;<synchronised|unsynchronised>;<estimated>;
//         <maximum>;<mapping>;<marked station>;<marked number>
//   RUN;<start UTC>;<station>;<number>;<finish UTC>;<station>;<number>;<seconds>;<bound>;<trust>
//   SPLIT;<start UTC>;<station>;<number>;<split UTC>;<station>;<number>;<seconds>;<bound>;<trust>
//   DNF;<start UTC>;<station>;<number>;<marked|timeout>
//   NOSTART;<finish UTC>;<station>;<number>
//   REFUSED;<UTC received>;<station named>;<reason>
// <trust> is "ok", "unsynchronised" or "over-limit". A run whose events arrive late is written
// again: a later line about the same start or finish takes the place of an earlier one.
inline constexpr std::string_view kCourseRecordLineEnd = "\r\n";

std::string CourseHeaderLine(std::string_view course, std::string_view station, StationRole role);
std::string EventLine(const CourseEvent& event);
std::optional<CourseEvent> ParseEventLine(std::string_view line);
std::string RefusedLine(int64_t utc_ns, std::string_view station, std::string_view reason);

// A line about a run, and the event it is keyed by: the finish for RUN and NOSTART, the start
// for DNF, the split for SPLIT.
struct RunRecordLine {
  std::string key;
  std::string text;
};

// The lines a run stands for: its outcome (none while it is on the course) and its splits.
std::vector<RunRecordLine> RunLines(const CourseRun& run, int64_t limit_ns);

// What names a run's line: the role of the event it stands for, that event's station and number.
std::string RecordKey(std::string_view role, std::string_view station, std::string_view number);

// The key of a run's line as RunLines gives it; none for other lines.
std::optional<std::string> RunLineKey(std::string_view line);

// What a record holds for a station starting again: whether it has begun, the events in it, and
// the latest line written for each run key.
struct CourseRecordContents {
  bool begun = false;
  std::vector<CourseEvent> events;
  std::map<std::string, std::string> run_lines;
};

CourseRecordContents ReadCourseRecord(std::string_view bytes);

// Each line of a text, without its CR LF or LF.
std::vector<std::string_view> RecordLines(std::string_view bytes);

}  // namespace kronvik
