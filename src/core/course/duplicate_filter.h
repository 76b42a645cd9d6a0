#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/course/course_event.h"

namespace kronvik {

// Drops the second delivery of an event: at-least-once delivery may hand over an event again,
// after a reconnection or a broker's restart. Each station numbers its events from 1, so all that
// is kept per station is the run of numbers seen without a gap and the numbers seen above it.
class DuplicateFilter {
 public:
  // True the first time an event is offered; false for a duplicate and for number 0, which no
  // station gives.
  bool Accept(const EventId& id);
  bool Seen(const EventId& id) const;
  // The station's highest number seen; 0 before its first event.
  uint64_t Highest(const std::string& station) const;
  // Numbers below the station's highest that have not arrived (yet).
  uint64_t Missing(const std::string& station) const;

 private:
  struct Numbers {
    uint64_t gapless = 0;  // 1..gapless have all been seen
    std::set<uint64_t> above;
  };

  std::map<std::string, Numbers> m_stations;
};

}  // namespace kronvik
