/*
 * Checks the text that stations exchange through the broker: events, station status and the topics
 * that carry them. Encoding and decoding must be exact inverses for valid values, and the decoders
 * must refuse a malformed message as a whole instead of returning a partly filled value. Fixed
 * strings pin the format, since a round trip alone would not notice a change made on both sides.
 */
#include "core/course/course_message.h"

#include <gtest/gtest.h>

#include <string>

#include "course/course_rig.h"

namespace kronvik {
namespace {

using testing_course::Event;
using testing_course::Mark;

TEST(CourseMessage, AnEventGoesThroughTheBrokerUnchanged) {
  // The three events cover the default clock state, an unsynchronised clock with large figures,
  // and a mark that refers to another station's event.
  for (const CourseEvent& event :
       {Event("start-1", 17, CourseEventKind::kStart, 1234),
        Event("finish.A", 3, CourseEventKind::kFinish, 98765, {false, 16000000000, 16000000000}),
        Mark("finish.A", 4, {"start-1", 17}, 99000)}) {
    SCOPED_TRACE(EncodeEvent(event));
    EXPECT_EQ(DecodeEvent(EncodeEvent(event)), event);
  }
  // The fields are version, station, number, kind, UTC in nanoseconds (here 2026-12-15T10:00:00Z),
  // error, synchronised flag and two clock figures. The marked event comes last, as an empty
  // station and 0 when nothing is marked.
  EXPECT_EQ(EncodeEvent(Event("s", 2, CourseEventKind::kSplit, 0)),
            "1;s;2;split;1797328800000000000;1000;1;20000;300000;;0");
}

TEST(CourseMessage, AnythingElseIsNoEvent) {
  // Apart from the empty text, each message is the valid one above with one thing wrong, so it can
  // be refused only for the reason beside it.
  for (const char* message : {
           "",
           "1;s;2;split;1797328800000000000;1000;1;20000;300000;;",     // a field short
           "2;s;2;split;1797328800000000000;1000;1;20000;300000;;0",    // another version
           "1;s/x;2;split;1797328800000000000;1000;1;20000;300000;;0",  // not a station name
           "1;s;0;split;1797328800000000000;1000;1;20000;300000;;0",    // number 0
           "1;s;2;lap;1797328800000000000;1000;1;20000;300000;;0",      // no kind
           "1;s;2;split;17973288000000x0000;1000;1;20000;300000;;0",    // not a number
           "1;s;2;split;1797328800000000000;-1000;1;20000;300000;;0",   // a negative error
           "1;s;2;split;1797328800000000000;1000;2;20000;300000;;0",    // synchronised 2
           "1;s;2;dnf;1797328800000000000;1000;1;20000;300000;;0",      // a mark of nothing
           "1;s;2;split;1797328800000000000;1000;1;20000;300000;s;1",   // a split marking one
       }) {
    SCOPED_TRACE(message);
    EXPECT_FALSE(DecodeEvent(message));
  }
}

TEST(CourseMessage, TopicsNameTheCourseTheStationAndTheKind) {
  EXPECT_EQ(EventTopic("race", "finish-1"), "kronvik/race/finish-1/events");
  // The plus sign is the MQTT wildcard for exactly one topic level, so one subscription covers
  // every station of the course.
  EXPECT_EQ(EventSubscription("race"), "kronvik/race/+/events");
  EXPECT_EQ(StatusSubscription("race"), "kronvik/race/+/status");
  struct Row {
    const char* topic;
    const char* station;  // nullptr: no topic of the course
    TopicKind kind;
  };
  // The refused topics belong to another course, have a level too many, hold a blank in the
  // station name, or lack the station level.
  const Row rows[] = {
      {"kronvik/race/finish-1/events", "finish-1", TopicKind::kEvents},
      {"kronvik/race/start/status", "start", TopicKind::kStatus},
      {"kronvik/other/start/events", nullptr, TopicKind::kEvents},
      {"kronvik/race/start/events/more", nullptr, TopicKind::kEvents},
      {"kronvik/race/st art/events", nullptr, TopicKind::kEvents},
      {"kronvik/race/events", nullptr, TopicKind::kEvents},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.topic);
    const std::optional<CourseTopic> topic = ParseTopic(row.topic, "race");
    ASSERT_EQ(topic.has_value(), row.station != nullptr);
    // A refused topic has nothing further to compare; the kind given in such a row is not looked
    // at.
    if (!topic) continue;
    EXPECT_EQ(topic->station, row.station);
    EXPECT_EQ(topic->kind, row.kind);
  }
}

TEST(CourseMessage, AStationsStatus) {
  const StationStatus online{"finish-1", true, {true, 25000, 400000}};
  EXPECT_EQ(EncodeStatus(online), "1;finish-1;online;1;25000;400000");
  const std::optional<StationStatus> decoded = DecodeStatus(EncodeStatus(online));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->station, "finish-1");
  EXPECT_TRUE(decoded->online);
  EXPECT_EQ(decoded->clock, online.clock);
  // Only the state word differs from the valid text above, and an unknown word refuses the whole
  // status.
  EXPECT_FALSE(DecodeStatus("1;finish-1;away;1;25000;400000"));
}

}  // namespace
}  // namespace kronvik
