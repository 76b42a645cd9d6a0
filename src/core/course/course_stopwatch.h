#pragma once

#include <cstdint>
#include <optional>

#include "core/course/course_event.h"
#include "core/course/utc_mapper.h"
#include "core/stopwatch/stopwatch.h"

namespace kronvik {

// The finish station's own stopwatch shows the athlete on the course: it starts at the moment of
// the oldest open start, mapped to this station's counter, and stops at the station's own
// finish, which writes the run to the protocol as any stop does.
class CourseStopwatch {
 public:
  // Both outlive the course stopwatch.
  CourseStopwatch(Stopwatch& run, UtcMapper& utc) : m_run(run), m_utc(utc) {}

  // The station's own finish at a counter count: stops the run shown. Comes before the finish
  // is paired, so the athlete is still the one shown.
  void Finish(int64_t count);
  // After every change of the course: shows the oldest start on the course, unless the
  // stopwatch counts a run of the user's own. An athlete shown who left the course without this
  // station's finish (did not finish) is reset without a protocol entry.
  void Follow(const CourseEvent* oldest_on_course);

 private:
  Stopwatch& m_run;
  UtcMapper& m_utc;
  std::optional<EventId> m_shown;
};

}  // namespace kronvik
