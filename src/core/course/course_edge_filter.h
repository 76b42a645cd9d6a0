#pragma once

#include <cstdint>

#include "core/trigger/dsr_trigger.h"

namespace kronvik {

// Which DSR edges of a course station are course events, by the station's trigger algorithm:
// the edges that start a run from READY. On/Off, On and With LAP count the edges that switch
// DSR on, Off/On and Off those that switch it off. Like the trigger, it compares the whole
// modem status word with the last one, so changes that merged back to the old level are no
// edge.
class CourseEdgeFilter {
 public:
  // Whether the modem status read for a DSR event is a counting edge.
  bool Counts(int algorithm, uint32_t modem_status);

 private:
  uint32_t m_last_status = DsrTrigger::kNoModemStatus;
};

}  // namespace kronvik
