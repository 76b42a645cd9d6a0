/*
 * Turns a station's role into the kind of event its counting edges make, and into and out of its
 * word in the settings and the record. Both lookups walk one table, so a word that was written
 * reads back as the same role.
 */
#include "core/course/course_event.h"

#include <array>
#include <utility>

namespace kronvik {
namespace {

constexpr std::array<std::pair<StationRole, std::string_view>, 3> kRoleNames = {{
    {StationRole::kStart, "start"},
    {StationRole::kIntermediate, "intermediate"},
    {StationRole::kFinish, "finish"},
}};

}  // namespace

CourseEventKind EdgeEventKind(StationRole role) {
  switch (role) {
    case StationRole::kStart:
      return CourseEventKind::kStart;
    case StationRole::kIntermediate:
      return CourseEventKind::kSplit;
    case StationRole::kFinish:
      break;
  }
  return CourseEventKind::kFinish;
}

std::string_view RoleName(StationRole role) {
  for (const auto& [known, name] : kRoleNames)
    if (known == role) return name;
  return {};
}

// The match is exact: "Start" or an empty word names no role.
std::optional<StationRole> RoleNamed(std::string_view name) {
  for (const auto& [role, known] : kRoleNames)
    if (known == name) return role;
  return std::nullopt;
}

}  // namespace kronvik
