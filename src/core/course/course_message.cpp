/*
 * Turns course events and station states into broker messages and back, and builds and takes apart
 * the topics they travel on. Encoding joins the fields with ';' behind a version number and checks
 * nothing itself; decoding gives nothing unless the field count, the version, the names and the
 * fixed words fit. The rule in IsCourseName carries both sides: a name holds neither '/' nor ';',
 * so topics and messages need no escaping.
 */
#include "core/course/course_message.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/course/record_fields.h"

namespace kronvik {
namespace {

constexpr std::string_view kTopicRoot = "kronvik/";
constexpr std::string_view kEventsLevel = "events";
constexpr std::string_view kStatusLevel = "status";
constexpr std::string_view kVersion = "1";
constexpr size_t kMaxNameLength = 64;
// The version and the ten fields EncodeEvent adds after it; a field added there must be counted
// here too, or DecodeEvent refuses each message.
constexpr size_t kFields = 11;
constexpr size_t kStatusFields = 6;

constexpr std::array<std::pair<CourseEventKind, std::string_view>, 4> kKindNames = {{
    {CourseEventKind::kStart, "start"},
    {CourseEventKind::kSplit, "split"},
    {CourseEventKind::kFinish, "finish"},
    {CourseEventKind::kDidNotFinish, "dnf"},
}};

// Plain ASCII ranges, so the answer does not depend on the locale as isalnum would.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

}  // namespace

bool IsCourseName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxNameLength &&
         std::all_of(name.begin(), name.end(), IsNameChar);
}

std::string EventTopic(std::string_view course, std::string_view station) {
  return std::string(kTopicRoot) + std::string(course) + "/" + std::string(station) + "/" +
         std::string(kEventsLevel);
}

std::string StatusTopic(std::string_view course, std::string_view station) {
  return std::string(kTopicRoot) + std::string(course) + "/" + std::string(station) + "/" +
         std::string(kStatusLevel);
}

// '+' is the broker's wildcard for exactly one topic level, here the station. No name may contain
// it, so it cannot be mistaken for a station.
std::string EventSubscription(std::string_view course) { return EventTopic(course, "+"); }

std::string StatusSubscription(std::string_view course) { return StatusTopic(course, "+"); }

std::optional<CourseTopic> ParseTopic(std::string_view topic, std::string_view course) {
  // The closing '/' is part of the prefix so that course "cup" does not take the topics of "cup2".
  // Of "kronvik/cup/gate1/status", "gate1/status" is left.
  const std::string prefix = std::string(kTopicRoot) + std::string(course) + "/";
  if (!topic.starts_with(prefix)) return std::nullopt;
  topic.remove_prefix(prefix.size());
  const size_t slash = topic.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  CourseTopic parsed{std::string(topic.substr(0, slash)), TopicKind::kEvents};
  // All that follows the slash is compared as one piece, so a deeper topic such as
  // "gate1/events/x" is refused.
  const std::string_view level = topic.substr(slash + 1);
  if (level == kStatusLevel) {
    parsed.kind = TopicKind::kStatus;
  } else if (level != kEventsLevel) {
    return std::nullopt;
  }
  if (!IsCourseName(parsed.station)) return std::nullopt;
  return parsed;
}

// Start 7 of gate1 with a mapping error of 2000 ns, on a synchronised clock with errors of 500 and
// 900 ns, reads "1;gate1;7;start;UTC;2000;1;500;900;;0". An event that marks nothing still writes
// its empty target, so the number of fields stays the same.
std::string EncodeEvent(const CourseEvent& event) {
  std::string message(kVersion);
  for (const std::string& field :
       {event.id.station, std::to_string(event.id.sequence), std::string(KindName(event.kind)),
        std::to_string(event.utc_ns), std::to_string(event.mapping_error_ns),
        std::string(event.clock.synchronised ? "1" : "0"),
        std::to_string(event.clock.estimated_error_ns),
        std::to_string(event.clock.maximum_error_ns), event.target.station,
        std::to_string(event.target.sequence)}) {
    message += ';';
    message += field;
  }
  return message;
}

std::optional<CourseEvent> DecodeEvent(std::string_view message) {
  const std::vector<std::string_view> fields = SplitFields(message);
  if (fields.size() != kFields || fields[0] != kVersion) return std::nullopt;
  CourseEvent event;
  event.id.station = std::string(fields[1]);
  const std::optional<CourseEventKind> kind = KindNamed(fields[3]);
  if (!IsCourseName(event.id.station) || !kind || fields[6].size() != 1) return std::nullopt;
  event.kind = *kind;
  event.clock.synchronised = fields[6] == "1";
  // The numbers are parsed straight into the event, which is returned only when each of them was
  // read. Running numbers begin at 1, because 0 stands for "no target".
  const bool numbers = ParseField(fields[2], event.id.sequence) && event.id.sequence > 0 &&
                       ParseField(fields[4], event.utc_ns) &&
                       ParseField(fields[5], event.mapping_error_ns) &&
                       (fields[6] == "0" || fields[6] == "1") &&
                       ParseField(fields[7], event.clock.estimated_error_ns) &&
                       ParseField(fields[8], event.clock.maximum_error_ns) &&
                       ParseField(fields[10], event.target.sequence);
  if (!numbers || event.mapping_error_ns < 0 || event.clock.estimated_error_ns < 0 ||
      event.clock.maximum_error_ns < 0)
    return std::nullopt;
  // A mark must name the start it marks, and other kinds must carry the empty station and the 0
  // that EncodeEvent writes for them.
  if (event.kind == CourseEventKind::kDidNotFinish) {
    event.target.station = std::string(fields[9]);
    if (!IsCourseName(event.target.station) || event.target.sequence == 0) return std::nullopt;
  } else if (!fields[9].empty() || event.target.sequence != 0) {
    return std::nullopt;
  }
  return event;
}

std::string EncodeStatus(const StationStatus& status) {
  return std::string(kVersion) + ";" + status.station + ";" +
         (status.online ? "online" : "offline") + ";" + (status.clock.synchronised ? "1" : "0") +
         ";" + std::to_string(status.clock.estimated_error_ns) + ";" +
         std::to_string(status.clock.maximum_error_ns);
}

std::optional<StationStatus> DecodeStatus(std::string_view message) {
  const std::vector<std::string_view> fields = SplitFields(message);
  if (fields.size() != kStatusFields || fields[0] != kVersion) return std::nullopt;
  StationStatus status;
  status.station = std::string(fields[1]);
  // Other words than "online" and "1" count as false here; the check below then refuses them, so a
  // garbled word is not taken for offline or unsynchronised.
  status.online = fields[2] == "online";
  status.clock.synchronised = fields[3] == "1";
  if (!IsCourseName(status.station) || (!status.online && fields[2] != "offline") ||
      (fields[3] != "0" && fields[3] != "1") ||
      !ParseField(fields[4], status.clock.estimated_error_ns) ||
      !ParseField(fields[5], status.clock.maximum_error_ns))
    return std::nullopt;
  return status;
}

std::string_view KindName(CourseEventKind kind) {
  for (const auto& [known, name] : kKindNames)
    if (known == kind) return name;
  return {};
}

std::optional<CourseEventKind> KindNamed(std::string_view name) {
  for (const auto& [kind, known] : kKindNames)
    if (known == name) return kind;
  return std::nullopt;
}

}  // namespace kronvik
