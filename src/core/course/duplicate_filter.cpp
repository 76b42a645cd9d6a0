/*
 * Tracks the sequence numbers seen per station, folding them into a gapless count so that the set
 * holds only numbers beyond a gap.
 */
#include "core/course/duplicate_filter.h"

namespace kronvik {

bool DuplicateFilter::Accept(const EventId& id) {
  if (id.sequence == 0 || Seen(id)) return false;
  Numbers& numbers = m_stations[id.station];
  numbers.above.insert(id.sequence);
  // With gapless at 3 and 5 and 6 above, the arrival of 4 moves gapless to 6 and empties the set.
  while (!numbers.above.empty() && *numbers.above.begin() == numbers.gapless + 1) {
    numbers.above.erase(numbers.above.begin());
    ++numbers.gapless;
  }
  return true;
}

bool DuplicateFilter::Seen(const EventId& id) const {
  const auto found = m_stations.find(id.station);
  if (found == m_stations.end()) return false;
  return id.sequence <= found->second.gapless || found->second.above.contains(id.sequence);
}

uint64_t DuplicateFilter::Highest(const std::string& station) const {
  const auto found = m_stations.find(station);
  if (found == m_stations.end()) return 0;
  const Numbers& numbers = found->second;
  return numbers.above.empty() ? numbers.gapless : *numbers.above.rbegin();
}

uint64_t DuplicateFilter::Missing(const std::string& station) const {
  const auto found = m_stations.find(station);
  if (found == m_stations.end()) return 0;
  // With gapless at 3 and 5 and 8 above, 8 - 3 - 2 leaves three missing: 4, 6 and 7.
  return Highest(station) - found->second.gapless - found->second.above.size();
}

}  // namespace kronvik
