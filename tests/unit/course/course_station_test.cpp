/*
 * Drives a finish station with its own edges and with messages from other stations, then compares
 * what it publishes, what it writes to the record and which runs it holds. Own edges go in as
 * counter values and are placed on UTC by the mapper, while foreign events arrive as encoded text
 * under a topic. Both end up in the same list of runs, where finishes are paired with starts. The
 * record is also the station's memory: its text can be read back into a new station, which then
 * continues the numbering.
 */
#include "core/course/course_station.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/course/course_message.h"
#include "course/course_rig.h"

namespace kronvik {
namespace {

using testing_course::Event;
using testing_course::FakeClocks;
using testing_course::FakeClockState;
using testing_course::RecordingOutput;

// The station list decides who is heard: "start-1" and "finish-1" are accepted, and a name outside
// it, such as "rogue", is refused.
CourseSettings FinishStation() {
  CourseSettings settings;
  settings.course = "race";
  settings.role = StationRole::kFinish;
  settings.station = "finish-1";
  settings.stations = {"start-1", "finish-1"};
  return settings;
}

// Turns recorded lines into the text of a record, with CR LF after each line, as input for
// ReadCourseRecord.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The order of the members matters, because they are constructed as declared: utc needs clocks,
// and station needs utc, clock and output. The reader from Realtime keeps a pointer to clocks, so
// clocks must stay in place as long as utc is used.
struct StationRig {
  StationRig() : utc(clocks, clocks.Realtime()), station(FinishStation(), utc, clock, output) {}

  // The station's own finish, at a moment of the system clock.
  void Finish(int64_t at_ms) {
    // Moving the clock first makes the counter's present value the edge's own count. The offset is
    // kBaseUtc less 5 s, so 5000 ms puts the counter at 10,000,000,000.
    clocks.SetUtc(at_ms);
    station.AddOwnEvent(CourseEventKind::kFinish, clocks.now);
  }
  // Sends the event through the real encoder under its own station's topic. Cases that need a
  // wrong topic or broken text call station.Receive directly.
  void Receive(const CourseEvent& event) {
    station.Receive(EventTopic("race", event.id.station), EncodeEvent(event));
  }

  FakeClocks clocks;
  FakeClockState clock;
  RecordingOutput output;
  UtcMapper utc;
  CourseStation station;
};

TEST(CourseStation, AnOwnEdgeIsPublishedAndRecordedToTheMicrosecond) {
  StationRig rig;
  rig.Finish(5000);
  ASSERT_EQ(rig.output.published.size(), 1u);
  EXPECT_EQ(rig.output.published[0],
            "kronvik/race/finish-1/events 1;finish-1;1;finish;1797328805000000000;1000;1;20000;"
            "300000;;0");
  // Errors are written in milliseconds: 0.021 is the clock's estimated 0.020 plus 0.001 for the
  // mapping. NOSTART follows because no start is known that this finish could belong to.
  EXPECT_EQ(rig.output.record,
            (std::vector<std::string>{
                "COURSE;race;finish-1;finish",
                "EVENT;2026-12-15T10:00:05.000000Z;finish;finish-1;1;0.021;synchronised;0.020;"
                "0.300;0.001;;",
                "NOSTART;2026-12-15T10:00:05.000000Z;finish-1;1"}));
}

TEST(CourseStation, AStartThatArrivesLatePairsTheFinishAfterAll) {
  StationRig rig;
  rig.Finish(5000);
  // Emptied so that the comparison below sees just the lines the late start adds.
  rig.output.record.clear();
  rig.Receive(Event("start-1", 1, CourseEventKind::kStart, 1500));
  // The run takes 5.000 - 1.500 = 3.500000 s, and its bound is the sum of both events' errors,
  // 0.021 + 0.021 = 0.042 ms.
  EXPECT_EQ(rig.output.record,
            (std::vector<std::string>{
                "EVENT;2026-12-15T10:00:01.500000Z;start;start-1;1;0.021;synchronised;0.020;"
                "0.300;0.001;;",
                "RUN;2026-12-15T10:00:01.500000Z;start-1;1;2026-12-15T10:00:05.000000Z;finish-1;"
                "1;3.500000;0.042;ok"}));
  ASSERT_EQ(rig.station.Runs().size(), 1u);
  EXPECT_EQ(rig.station.Runs()[0].state, CourseRunState::kFinished);
}

TEST(CourseStation, DuplicatesAreDroppedAndStrangersRefused) {
  StationRig rig;
  const CourseEvent start = Event("start-1", 1, CourseEventKind::kStart, 1500);
  rig.Receive(start);
  // Marks the end of the record so far. The repeated start must not move it, and the refusals are
  // later read from this position on.
  const size_t lines = rig.output.record.size();
  rig.Receive(start);  // delivered again
  EXPECT_EQ(rig.output.record.size(), lines);
  EXPECT_EQ(rig.station.DuplicateEvents(), 1);

  rig.clocks.SetUtc(7000);
  rig.Receive(Event("rogue", 1, CourseEventKind::kStart, 1600));
  rig.station.Receive(EventTopic("race", "start-1"),
                      EncodeEvent(Event("finish-1", 9, CourseEventKind::kFinish, 1700)));
  rig.station.Receive(EventTopic("race", "start-1"), "garbage");
  EXPECT_EQ(rig.station.RefusedEvents(), 3);
  // Refusals bear the station's own time, 7 s, not the moments claimed in the messages. The second
  // one names start-1, whose topic was used, though the event inside claims finish-1.
  EXPECT_EQ(std::vector<std::string>(rig.output.record.begin() + lines, rig.output.record.end()),
            (std::vector<std::string>{
                "REFUSED;2026-12-15T10:00:07.000000Z;rogue;not a station of the course",
                "REFUSED;2026-12-15T10:00:07.000000Z;start-1;not its own topic",
                "REFUSED;2026-12-15T10:00:07.000000Z;start-1;unreadable"}));
  ASSERT_EQ(rig.station.Runs().size(), 1u);  // only the real start
  EXPECT_EQ(rig.station.OldestOnCourse()->id, (EventId{"start-1", 1}));
}

TEST(CourseStation, StartedAgainItNumbersOnAndWritesNothingTwice) {
  StationRig first;
  first.Receive(Event("start-1", 1, CourseEventKind::kStart, 1500));
  first.Finish(5000);
  first.Finish(6000);

  // Stands for the same station after a restart: it knows nothing but the first one's record.
  // Restoring rebuilds two runs, one finished and one finish without a start, and writes no line.
  // The start delivered again is known from the record and counts as a duplicate. Numbers 1 and 2
  // were used, so the next own finish gets 3.
  StationRig again;
  again.station.Restore(ReadCourseRecord(Joined(first.output.record)));
  EXPECT_TRUE(again.output.record.empty());
  EXPECT_EQ(again.station.Runs().size(), 2u);
  again.Receive(Event("start-1", 1, CourseEventKind::kStart, 1500));
  EXPECT_EQ(again.station.DuplicateEvents(), 1);
  again.Finish(7000);
  ASSERT_EQ(again.output.published.size(), 1u);
  EXPECT_TRUE(again.output.published[0].starts_with("kronvik/race/finish-1/events 1;finish-1;3;"))
      << again.output.published[0];
}

// The station's own event 4 comes back although its record does not hold it. The next number must
// be 5, because a number used twice would look like a duplicate to a receiver.
TEST(CourseStation, AnOwnEventTheRecordLostMovesTheNumbersOn) {
  StationRig rig;
  rig.Receive(Event("finish-1", 4, CourseEventKind::kFinish, 1000));
  rig.Finish(5000);
  EXPECT_TRUE(rig.output.published.back().starts_with("kronvik/race/finish-1/events 1;finish-1;5;"))
      << rig.output.published.back();
}

TEST(CourseStation, DidNotFinishMarksTheOldestStartOnTheCourse) {
  StationRig rig;
  EXPECT_FALSE(rig.station.MarkDidNotFinish());
  rig.Receive(Event("start-1", 1, CourseEventKind::kStart, 1000));
  rig.Receive(Event("start-1", 2, CourseEventKind::kStart, 2000));
  rig.clocks.SetUtc(3000);
  ASSERT_TRUE(rig.station.MarkDidNotFinish());
  // The mark is an event of this station, with its own number 1 and the moment 3 s, and it ends
  // with the station and number of the start it targets.
  EXPECT_EQ(rig.output.published.back(),
            "kronvik/race/finish-1/events 1;finish-1;1;dnf;1797328803000000000;0;1;20000;300000;"
            "start-1;1");
  // The record's line gives the time of the marked start, 1 s, not the moment of marking.
  EXPECT_EQ(rig.output.record.back(), "DNF;2026-12-15T10:00:01.000000Z;start-1;1;marked");
  EXPECT_EQ(rig.station.OldestOnCourse()->id, (EventId{"start-1", 2}));
  // With the first start marked, this finish must pair with the second. Otherwise the next athlete
  // would be given the wrong start.
  rig.Finish(9000);
  EXPECT_EQ(rig.station.Runs().back().start->id, (EventId{"start-1", 2}));
}

TEST(CourseStation, OtherStationsStatesAreKept) {
  StationRig rig;
  // The peer is listed before any message from it, so at() finds it, and status_seen tells a
  // silent station from one that reported itself offline.
  EXPECT_FALSE(rig.station.Peers().at("start-1").status_seen);
  rig.station.Receive(StatusTopic("race", "start-1"),
                      EncodeStatus({"start-1", true, {true, 25000, 400000}}));
  const PeerState& start = rig.station.Peers().at("start-1");
  EXPECT_TRUE(start.status_seen);
  EXPECT_TRUE(start.online);
  EXPECT_EQ(start.clock.estimated_error_ns, 25000);
  // A status in another station's name changes nothing.
  rig.station.Receive(StatusTopic("race", "start-1"), EncodeStatus({"finish-1", false, {}}));
  EXPECT_TRUE(rig.station.Peers().at("start-1").online);
}

}  // namespace
}  // namespace kronvik
