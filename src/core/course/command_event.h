#pragma once

#include <optional>

#include "core/course/course_event.h"
#include "core/stopwatch/run_state.h"

namespace kronvik {

// What a START/STOP/RESET or lap command from a key, a button or a hot key did to the
// station's stopwatch.
struct StopwatchChange {
  bool lap = false;  // the lap command, else START/STOP/RESET
  RunState before = RunState::kReady;
  RunState after = RunState::kReady;
  int splits_before = 0;
  int splits_after = 0;
};

// The course event such a command makes: a start station's START, an intermediate station's
// lap and a finish station's STOP; none for anything else.
std::optional<CourseEventKind> CommandEventKind(StationRole role, const StopwatchChange& change);

}  // namespace kronvik
