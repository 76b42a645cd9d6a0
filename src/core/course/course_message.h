#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/course/course_event.h"

namespace kronvik {

// A course's or a station's name: 1 to 64 letters, digits, '.', '_' or '-', so that it is one
// level of a broker topic and the common name of the station's certificate.
bool IsCourseName(std::string_view name);

// Where a station publishes its events: "kronvik/<course>/<station>/events".
std::string EventTopic(std::string_view course, std::string_view station);
// Where it keeps its state for the others to see: "kronvik/<course>/<station>/status".
std::string StatusTopic(std::string_view course, std::string_view station);
// Every station's events and states of a course.
std::string EventSubscription(std::string_view course);
std::string StatusSubscription(std::string_view course);

enum class TopicKind { kEvents, kStatus };

struct CourseTopic {
  std::string station;
  TopicKind kind = TopicKind::kEvents;
};

// The station and kind a topic of the course names; none for any other topic.
std::optional<CourseTopic> ParseTopic(std::string_view topic, std::string_view course);

// A station's state as the others see it: online with its clock's state, or offline (the
// broker's last will for it).
struct StationStatus {
  std::string station;
  bool online = false;
  ClockState clock;
};

std::string EncodeStatus(const StationStatus& status);
std::optional<StationStatus> DecodeStatus(std::string_view message);

// The event as a message, a line of fields separated by ';' that a person can read in the
// broker's log: version, station, number, kind, UTC, mapping error, synchronised, estimated and
// maximum clock error (nanoseconds), and the marked start of a "did not finish".
std::string EncodeEvent(const CourseEvent& event);
// None for anything that is not such a message.
std::optional<CourseEvent> DecodeEvent(std::string_view message);

// The kind's word in messages and in the course record: "start", "split", "finish", "dnf".
std::string_view KindName(CourseEventKind kind);
std::optional<CourseEventKind> KindNamed(std::string_view name);

}  // namespace kronvik
