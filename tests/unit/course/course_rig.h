#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/clock/counter_clock.h"
#include "core/course/clock_state_source.h"
#include "core/course/course_event.h"
#include "core/course/course_station.h"

namespace kronvik::testing_course {

constexpr int64_t kMs = 1000000;
constexpr int64_t kUs = 1000;
// 2026-12-15T10:00:00Z.
constexpr int64_t kBaseUtc = int64_t{1797328800} * 1000000000;

// A synchronised clock with a 20 µs estimated error.
inline ClockState GoodClock() { return {true, 20 * kUs, 300 * kUs}; }

// An event of a station at a moment after kBaseUtc, with a 1 µs mapping error.
inline CourseEvent Event(const std::string& station, uint64_t sequence, CourseEventKind kind,
                         int64_t at_ms, ClockState clock = GoodClock()) {
  CourseEvent event;
  event.id = {station, sequence};
  event.kind = kind;
  event.utc_ns = kBaseUtc + at_ms * kMs;
  event.mapping_error_ns = kUs;
  event.clock = clock;
  return event;
}

inline CourseEvent Mark(const std::string& station, uint64_t sequence, const EventId& start,
                        int64_t at_ms) {
  CourseEvent mark = Event(station, sequence, CourseEventKind::kDidNotFinish, at_ms);
  mark.target = start;
  return mark;
}

// A counter that counts nanoseconds and the system clock it is bracketed with, both moved by
// hand: the system clock reads `offset` more than the counter.
class FakeClocks : public CounterClock {
 public:
  int64_t ReadCounter() override { return now; }
  double CountSpeed() const override { return 1000.0; }
  ClockReader Realtime() {
    return {[](void* self) {
              auto* clocks = static_cast<FakeClocks*>(self);
              return clocks->now + clocks->offset;
            },
            this};
  }
  void SetUtc(int64_t at_ms) { now = kBaseUtc + at_ms * kMs - offset; }

  int64_t now = 5000000000;
  int64_t offset = kBaseUtc - 5000000000;
};

class FakeClockState : public ClockStateSource {
 public:
  ClockState Read() override { return state; }
  ClockState state = GoodClock();
};

// Keeps what a station publishes and writes.
class RecordingOutput : public CourseStationOutput {
 public:
  void PublishEvent(const std::string& topic, const std::string& message) override {
    published.push_back(topic + " " + message);
  }
  void WriteRecord(const std::vector<std::string>& lines) override {
    record.insert(record.end(), lines.begin(), lines.end());
  }

  std::vector<std::string> published;
  std::vector<std::string> record;
};

}  // namespace kronvik::testing_course
