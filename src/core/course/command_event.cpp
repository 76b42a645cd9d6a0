/*
 * Decides from a station's role and the change a command made to its stopwatch whether that
 * command counts as a course event.
 */
#include "core/course/command_event.h"

namespace kronvik {

std::optional<CourseEventKind> CommandEventKind(StationRole role, const StopwatchChange& change) {
  switch (role) {
    case StationRole::kStart:
      if (!change.lap && change.before == RunState::kReady && change.after == RunState::kRunning)
        return CourseEventKind::kStart;
      break;
    case StationRole::kIntermediate:
      // A lap command that added no split makes no event.
      if (change.lap && change.splits_after > change.splits_before) return CourseEventKind::kSplit;
      break;
    case StationRole::kFinish:
      if (!change.lap && change.before == RunState::kRunning && change.after != RunState::kRunning)
        return CourseEventKind::kFinish;
      break;
  }
  return std::nullopt;
}

}  // namespace kronvik
