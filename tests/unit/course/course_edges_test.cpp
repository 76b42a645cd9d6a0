/*
 * Checks the two ways a station comes to a course event. CourseEdgeFilter judges a sequence of
 * modem status words against the last one it saw, under the chosen trigger algorithm, while
 * CommandEventKind judges a single stopwatch change by the role of the station and keeps nothing
 * between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/course/command_event.h"
#include "core/course/course_edge_filter.h"
#include "core/serial/serial_types.h"

namespace kronvik {
namespace {

TEST(CourseEdges, TheAlgorithmDecidesWhichEdgesAreCourseEvents) {
  constexpr uint32_t kOn = kMsDsrOn;
  constexpr uint32_t kOff = 0;
  constexpr uint32_t kOnWithCts = kMsDsrOn | kMsCtsOn;
  const std::vector<uint32_t> statuses = {kOn, kOn, kOff, kOnWithCts, kOn, kOff};
  struct Row {
    TriggerAlgorithm algorithm;
    std::string counts;  // one mark per status: '+' a course event, '.' none
  };
  // Words 1, 4 and 5 count for the algorithms that act on DSR on, words 3 and 6 for those that act
  // on DSR off. The first word has no predecessor and still counts as an on edge.
  const Row rows[] = {
      // The same word twice is no edge; a change of another line with DSR on counts like an
      // on edge, as the trigger acts on it.
      {TriggerAlgorithm::kOnOff, "+..++."},   {TriggerAlgorithm::kOn, "+..++."},
      {TriggerAlgorithm::kWithLap, "+..++."}, {TriggerAlgorithm::kOffOn, "..+..+"},
      {TriggerAlgorithm::kOff, "..+..+"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.algorithm));
    // The filter remembers the previous word, so each row needs a new one.
    CourseEdgeFilter filter;
    std::string counts;
    for (const uint32_t status : statuses)
      counts += filter.Counts(static_cast<int>(row.algorithm), status) ? '+' : '.';
    EXPECT_EQ(counts, row.counts);
  }
}

TEST(CourseEdges, KeysMakeTheEventOfTheStationsRole) {
  using enum RunState;
  const StopwatchChange start{false, kReady, kRunning, 0, 1};
  const StopwatchChange stop{false, kRunning, kStopped, 3, 4};
  const StopwatchChange reset{false, kStopped, kReady, 4, 0};
  const StopwatchChange lap{true, kRunning, kRunning, 1, 2};
  // The last two numbers stay equal, whereas the accepted lap goes from 1 to 2; with no lap taken
  // there is no split.
  const StopwatchChange lap_refused{true, kReady, kReady, 0, 0};
  struct Row {
    StationRole role;
    StopwatchChange change;
    std::optional<CourseEventKind> kind;
  };
  // Each role answers to one kind of change. A finish station ignores a reset, although that also
  // leaves the stopwatch not running.
  const Row rows[] = {
      {StationRole::kStart, start, CourseEventKind::kStart},
      {StationRole::kStart, stop, std::nullopt},
      {StationRole::kStart, lap, std::nullopt},
      {StationRole::kFinish, stop, CourseEventKind::kFinish},
      {StationRole::kFinish, start, std::nullopt},
      {StationRole::kFinish, reset, std::nullopt},
      {StationRole::kIntermediate, lap, CourseEventKind::kSplit},
      {StationRole::kIntermediate, lap_refused, std::nullopt},
      {StationRole::kIntermediate, start, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.role));
    EXPECT_EQ(CommandEventKind(row.role, row.change), row.kind);
  }
}

}  // namespace
}  // namespace kronvik
