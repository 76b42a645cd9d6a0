/*
 * Decides which modem status changes count as course triggers, judging by the DSR level and the
 * chosen algorithm.
 */
#include "core/course/course_edge_filter.h"

#include "core/serial/serial_types.h"

namespace kronvik {

bool CourseEdgeFilter::Counts(int algorithm, uint32_t modem_status) {
  if (modem_status == m_last_status) return false;
  // Stored before the algorithm decides, so a change that does not count still becomes the next
  // comparison.
  m_last_status = modem_status;
  const bool dsr_on = (modem_status & kMsDsrOn) != 0;
  switch (static_cast<TriggerAlgorithm>(algorithm)) {
    case TriggerAlgorithm::kOffOn:
    case TriggerAlgorithm::kOff:
      return !dsr_on;
    case TriggerAlgorithm::kOnOff:
    case TriggerAlgorithm::kOn:
    case TriggerAlgorithm::kWithLap:
      break;
  }
  return dsr_on;
}

}  // namespace kronvik
