#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kronvik {

// What a station is on the course: its counting edges are starts, splits or finishes.
enum class StationRole { kStart, kIntermediate, kFinish };

enum class CourseEventKind { kStart, kSplit, kFinish, kDidNotFinish };

// A station's event, unique in the course: the station's name and its own running number.
struct EventId {
  std::string station;
  uint64_t sequence = 0;

  auto operator<=>(const EventId&) const = default;
};

// The kernel's view of the system clock, as the time service (chrony, phc2sys) keeps it.
struct ClockState {
  bool synchronised = false;
  int64_t estimated_error_ns = 0;
  int64_t maximum_error_ns = 0;

  bool operator==(const ClockState&) const = default;
};

struct CourseEvent {
  EventId id;
  CourseEventKind kind = CourseEventKind::kStart;
  // UTC of the edge or key press in nanoseconds since 1970; for a "did not finish" mark, the
  // moment it was made.
  int64_t utc_ns = 0;
  // How far the mapping from the stopwatch's counter to the system clock may be off.
  int64_t mapping_error_ns = 0;
  // The station's clock when the event was made.
  ClockState clock;
  // A "did not finish" mark: the start it marks.
  EventId target;

  bool operator==(const CourseEvent&) const = default;
};

// The kind of event a station's counting edge makes.
CourseEventKind EdgeEventKind(StationRole role);

// The role's word in the settings and the course record: "start", "intermediate", "finish".
std::string_view RoleName(StationRole role);
std::optional<StationRole> RoleNamed(std::string_view name);

}  // namespace kronvik
