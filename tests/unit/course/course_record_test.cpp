/*
 * Checks the course record, the text file in which a station keeps its events and the runs worked
 * out from them. Lines are only ever added, so a run whose outcome changes gets a further line,
 * and readers have to take the latest one for it. The tests go from single lines through the CSV
 * export and the reading at a restart to the file itself, including what happens to lines that
 * cannot be written. kLateRecord serves as the common input for the reading side.
 */
#include "core/course/course_record_lines.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "core/course/course_csv.h"
#include "core/course/course_record_file.h"
#include "core/protocol/csv_export.h"
#include "course/course_rig.h"
#include "support/temp_files.h"

namespace kronvik {
namespace {

using testing_course::Event;
using testing_course::kUs;
using testing_course::Mark;

constexpr auto kStart = CourseEventKind::kStart;
constexpr auto kFinish = CourseEventKind::kFinish;

// Builds the run directly, so the line tests do not depend on the pairing.
CourseRun Finished(const CourseEvent& start, const CourseEvent& finish) {
  CourseRun run;
  run.state = CourseRunState::kFinished;
  run.start = start;
  run.finish = finish;
  return run;
}

TEST(CourseRecord, EventLinesReadBackAsTheEvents) {
  CourseEvent start = Event("start-1", 17, kStart, 1234);
  // Event() takes milliseconds; the extra 567 microseconds make 01.234567, which proves that all
  // six decimals are written and read back.
  start.utc_ns += 567 * kUs;
  const CourseEvent mark = Mark("finish-1", 4, {"start-1", 17}, 99000);
  EXPECT_EQ(EventLine(start),
            "EVENT;2026-12-15T10:00:01.234567Z;start;start-1;17;0.021;synchronised;0.020;0.300;"
            "0.001;;");
  // The first error figure is the sum of two later ones: 0.020 ms for the clock and 0.001 ms for
  // the event itself make 0.021.
  EXPECT_EQ(EventLine(mark),
            "EVENT;2026-12-15T10:01:39.000000Z;dnf;finish-1;4;0.021;synchronised;0.020;0.300;"
            "0.001;start-1;17");
  for (const CourseEvent& event : {start, mark}) EXPECT_EQ(ParseEventLine(EventLine(event)), event);
  // One decimal in the seconds, where written lines have six, is enough to refuse the line.
  EXPECT_FALSE(
      ParseEventLine("EVENT;2026-12-15T10:00:01.2Z;start;start-1;17;0.021;synchronised;"
                     "0.020;0.300;0.001;;"));
}

TEST(CourseRecord, RunLinesCarryTheTimeItsBoundAndTheFlag) {
  const CourseEvent start = Event("start-1", 1, kStart, 0);
  const CourseEvent finish = Event("finish-1", 1, kFinish, 62530);
  // An unsynchronised clock with zero error figures. Its bound is only the event's own 0.001, so
  // the run shows 0.021 + 0.001 = 0.022, less than the 0.042 of two synchronised ends; the flag is
  // what marks the time as doubtful.
  const CourseEvent drifting = Event("finish-1", 2, kFinish, 62530, {false, 0, 0});
  struct Row {
    CourseRun run;
    std::vector<std::string> lines;
  };
  CourseRun timed_out;
  timed_out.state = CourseRunState::kDidNotFinish;
  timed_out.start = start;
  timed_out.timed_out = true;
  CourseRun alone;
  alone.state = CourseRunState::kNoStart;
  alone.finish = finish;
  CourseRun split_only;
  // The state keeps the default of CourseRun, and with no finish the run yields its split line
  // alone.
  split_only.start = start;
  split_only.splits = {Event("split-1", 1, CourseEventKind::kSplit, 30000)};
  const Row rows[] = {
      {Finished(start, finish),
       {"RUN;2026-12-15T10:00:00.000000Z;start-1;1;2026-12-15T10:01:02.530000Z;finish-1;1;"
        "62.530000;0.042;ok"}},
      {Finished(start, drifting),
       {"RUN;2026-12-15T10:00:00.000000Z;start-1;1;2026-12-15T10:01:02.530000Z;finish-1;2;"
        "62.530000;0.022;unsynchronised"}},
      {timed_out, {"DNF;2026-12-15T10:00:00.000000Z;start-1;1;timeout"}},
      {alone, {"NOSTART;2026-12-15T10:01:02.530000Z;finish-1;1"}},
      {split_only,
       {"SPLIT;2026-12-15T10:00:00.000000Z;start-1;1;2026-12-15T10:00:30.000000Z;split-1;1;"
        "30.000000;0.042;ok"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> lines;
    for (const RunRecordLine& line : RunLines(row.run, kDefaultErrorLimitNs)) {
      // A station that starts again has only the text of its old lines, so the key worked out from
      // the text must equal the one given when the line was made.
      EXPECT_EQ(RunLineKey(line.text), line.key);
      lines.push_back(line.text);
    }
    EXPECT_EQ(lines, row.lines);
  }
}

// A finish came before its start did: first written without a start, then as a run; the
// start of the second athlete did not finish, then did after all.
constexpr char kLateRecord[] =
    "COURSE;race;finish-1;finish\r\n"
    "EVENT;2026-12-15T10:00:05.000000Z;finish;finish-1;1;0.021;synchronised;0.020;0.300;0.001;;\r\n"
    "NOSTART;2026-12-15T10:00:05.000000Z;finish-1;1\r\n"
    "REFUSED;2026-12-15T10:00:06.000000Z;rogue;not a station of the course\r\n"
    "RUN;2026-12-15T10:00:00.000000Z;start-1;1;2026-12-15T10:00:05.000000Z;finish-1;1;5.000000;"
    "0.042;ok\r\n"
    "DNF;2026-12-15T10:00:01.000000Z;start-1;2;timeout\r\n"
    "RUN;2026-12-15T10:00:01.000000Z;start-1;2;2026-12-15T10:00:09.000000Z;finish-1;2;8.000000;"
    "0.042;ok\r\n"
    "a line of nothing\r\n";

TEST(CourseRecord, TheCsvExportTakesTheLatestLineOfEachRun) {
  ASSERT_TRUE(IsCourseRecord(kLateRecord));
  EXPECT_FALSE(IsCourseRecord("START 1 = 10:00:00\r\n"));
  std::string csv;
  // The NOSTART line gives way to the run that later used the same finish, and the DNF line to the
  // later run of the same start. That leaves two runs of one row each. Only the line of nothing
  // counts as skipped; the COURSE, EVENT and REFUSED lines are known but carry no run.
  const CourseCsvCount count = AppendCourseCsv(kLateRecord, csv);
  EXPECT_EQ(csv,
            "Result,Start station,Start number,Start (UTC),Station,Number,Time of day (UTC),"
            "Time (s),Error bound (ms),Flag\r\n"
            "finished,start-1,1,2026-12-15T10:00:00.000000Z,finish-1,1,"
            "2026-12-15T10:00:05.000000Z,5.000000,0.042,ok\r\n"
            "finished,start-1,2,2026-12-15T10:00:01.000000Z,finish-1,2,"
            "2026-12-15T10:00:09.000000Z,8.000000,0.042,ok\r\n");
  EXPECT_EQ(count.runs, 2);
  EXPECT_EQ(count.rows, 2);
  EXPECT_EQ(count.skipped_lines, 1);
}

TEST(CourseRecord, TheProtocolsCsvExportWritesACourseRecordsRuns) {
  testing_files::TempDir folder;
  testing_files::WriteBytes(folder.File("Course-race.txt"), kLateRecord);
  const CsvExportResult result =
      ExportProtocolCsv(folder.File("Course-race.txt"), folder.File("Course-race.csv"));
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(result.runs, 2);
  EXPECT_EQ(result.skipped_lines, 1);
  // The expected text comes from AppendCourseCsv, whose output the test before this one compares
  // literally; here it matters that the protocol export writes the same.
  std::string csv;
  AppendCourseCsv(kLateRecord, csv);
  EXPECT_EQ(testing_files::ReadBytes(folder.File("Course-race.csv")), csv);
}

TEST(CourseRecord, AStationStartingAgainReadsItsEventsAndLines) {
  const CourseRecordContents contents = ReadCourseRecord(kLateRecord);
  EXPECT_TRUE(contents.begun);
  // Only the EVENT line gives an event back; the second finish appears in a RUN line alone and is
  // not made into one.
  ASSERT_EQ(contents.events.size(), 1u);
  EXPECT_EQ(contents.events[0].id, (EventId{"finish-1", 1}));
  EXPECT_EQ(contents.run_lines.at("RUN:finish-1#1"),
            "RUN;2026-12-15T10:00:00.000000Z;start-1;1;2026-12-15T10:00:05.000000Z;finish-1;1;"
            "5.000000;0.042;ok");
  // Four lines of runs leave three keys. NOSTART and RUN of finish-1#1 share the key made from the
  // finish, so the later replaces the earlier, while the DNF line has a key of its own and stays
  // beside the run that followed it.
  EXPECT_EQ(contents.run_lines.size(), 3u);  // two runs, one start that did not finish
}

TEST(CourseRecord, TheFileTakesWholeGroupsOfLines) {
  testing_files::TempDir folder;
  const std::string path = folder.File("Course-race.txt");
  EXPECT_EQ(ReadCourseRecordFile(path), "");  // none yet: a first run
  CourseRecordFile record(path);
  EXPECT_TRUE(record.Append({"COURSE;race;s;start", "EVENT;x"}));
  EXPECT_TRUE(record.Append({"EVENT;y"}));
  EXPECT_EQ(ReadCourseRecordFile(path), "COURSE;race;s;start\r\nEVENT;x\r\nEVENT;y\r\n");
  // A folder is no record: nothing is written there or read from it.
  CourseRecordFile folder_record(folder.Path().string());
  EXPECT_FALSE(folder_record.Append({"EVENT;z"}));
  // No value here, unlike the empty text for a missing file: a caller can tell a first run from a
  // record that cannot be read.
  EXPECT_FALSE(ReadCourseRecordFile(folder.Path().string()));
}

// Lines the file does not take are kept and go in first with the next group; what is still kept
// at the end goes beside the record.
TEST(CourseRecord, LinesTheFileDoesNotTakeAreKeptAndWrittenLater) {
  testing_files::TempDir folder;
  const std::string path = (folder.Path() / "later" / "Course-race.txt").string();
  {
    CourseRecordFile record(path);
    EXPECT_FALSE(record.Append({"EVENT;x"}));  // its folder is not there yet
    std::filesystem::create_directory(folder.Path() / "later");
    // The folder now exists, so this call writes the kept line first and its own after it, which
    // keeps the record in order.
    EXPECT_TRUE(record.Append({"EVENT;y"}));
    EXPECT_EQ(ReadCourseRecordFile(path), "EVENT;x\r\nEVENT;y\r\n");
    // The file has to go first, as a folder cannot be created under a name already in use.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // a folder in its place takes nothing
    EXPECT_FALSE(record.Append({"EVENT;z"}));
  }
  // Read after the block, because the kept lines are written out when the record object ends. Only
  // the last line is there: the first two reached the record and were no longer kept.
  EXPECT_EQ(testing_files::ReadBytes(path + ".unwritten"), "EVENT;z\r\n");
}

}  // namespace
}  // namespace kronvik
