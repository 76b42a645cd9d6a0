// Protocol files written by the run control and the protocol writer, or edited by hand, and
// the CSV export made of them.

#include "core/protocol/csv_export.h"

#include <gtest/gtest.h>

#include <functional>

#include "protocol_rig.h"
#include "support/temp_files.h"

namespace kronvik::testing_protocol {
namespace {

using testing_files::ReadBytes;
using testing_files::TempDir;
using testing_files::WriteBytes;

// Exports protocol files to CSV and compares the rows, the counts of runs and skipped lines and
// the unchanged input with what a table of cases expects. A case carries a function that makes its
// protocol file: by playing timed steps through the run control, by changing a file played that
// way, or from bytes given outright. The one test calls that function on a path in a new temporary
// folder, exports the file and splits the output into records. Step times are milliseconds on a
// single clock, so a list that follows another has to go on where the first one ended.
const std::vector<Step> kLapsAndPause = {{0, Act::kEnter},     {5123, Act::kSpace},
                                         {8000, Act::kPause},  {10000, Act::kPause},
                                         {14456, Act::kSpace}, {64789, Act::kEnter}};
// Reset, then a short run without laps.
const std::vector<Step> kShortRun = {
    {70000, Act::kEnter}, {70000, Act::kEnter}, {71500, Act::kEnter}};
// The clock stands still from 3000 on, so the stop at 7000 still reads 3,000. The pause row gets
// 7000 - 3000 = 4,000, although the run was never resumed.
const std::vector<Step> kStopWhilePaused = {
    {0, Act::kEnter}, {3000, Act::kPause}, {7000, Act::kEnter}};
// A minute's countdown: a lap, held, resumed, a lap, run down; then one more run straight down.
const std::vector<Step> kCountdowns = {
    {0, Act::kEnter},     {20000, Act::kSpace}, {30000, Act::kEnter},
    {45000, Act::kEnter}, {55000, Act::kSpace}, {75000, Act::kTick},
    {76000, Act::kEnter}, {80000, Act::kEnter}, {140000, Act::kTick}};

// Joins step lists as well as expected rows. Nothing is shifted in time: kShortRun fits behind
// kLapsAndPause only because it starts at 70000, after the stop at 64789.
template <typename T>
std::vector<T> Then(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A lap every 100 ms up to 10500 and the stop at 10600 make 106 rows, enough for lap numbers of
// one, two and three digits. Row indices count from 0, so lap n is row n - 1 and the stop is row
// 105.
std::vector<Step> HundredAndFiveLaps() {
  std::vector<Step> steps = {{0, Act::kEnter}};
  for (int lap = 1; lap <= 105; ++lap) steps.push_back({lap * 100, Act::kSpace});
  steps.push_back({10600, Act::kEnter});
  return steps;
}

using FileMaker = std::function<void(const std::string& path)>;

FileMaker Played(const Setup& setup, const std::vector<Step>& steps) {
  // The captures are copies on purpose: the case table is built from temporaries, and the test
  // calls the maker long after those are gone.
  return [setup, steps](const std::string& path) { PlayIntoFile(path, setup, steps); };
}

// A played file changed afterwards, as an editor or a broken copy leaves it.
FileMaker Changed(const Setup& setup, const std::vector<Step>& steps,
                  std::function<std::string(std::string)> change) {
  return [=](const std::string& path) {
    // The file is played first and then rewritten whole, so the change works on the bytes the
    // protocol writer really left, CR LF line ends included.
    Played(setup, steps)(path);
    WriteBytes(path, change(ReadBytes(path)));
  };
}

// For bytes the writer would not produce by itself, such as Latin-1 letters, a lone CR or two runs
// without an empty line between them.
FileMaker HandMade(const std::string& bytes) {
  return [bytes](const std::string& path) { WriteBytes(path, bytes); };
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text. A replacement that contains the searched text,
  // like the LAP 1 line that comes back with a note after it, would otherwise be found again
  // without end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Keeps the text up to and including the first place the marker occurs, which must exist. "STOP: =
// 1,5" cuts the short run and not the one before it, whose stop reads 1.02,789.
std::string CutAfter(const std::string& text, const std::string& marker) {
  return text.substr(0, text.find(marker) + marker.size());
}

// Times come twice, as the protocol's text and as plain milliseconds: 1.02,789 is 62789. The text
// has a decimal comma, so it is quoted in the rows; at precision 0 there is no comma and no
// quotes.
const std::string kHeader =
    "Run,Date,Start time,Mode,Event,Number,Time,Time (ms),Duration,Duration (ms)";
// Date before start time, the reverse of the START line in the file. The prefixes below are built
// from this string when the program starts, in the order they stand here, so it has to stay above
// them.
const std::string kDay = "Mo. 03.06.2024,10:15:00,";
const std::string kRun1Up = "1," + kDay + "count-up,";
const std::string kRun3Up = "3," + kDay + "count-up,";
const std::string kRun4Up = "4," + kDay + "count-up,";
// A countdown shows the time left, so a duration is the earlier time minus the later one: a lap at
// 40,000 and a stop at 30,000 are 10,000 apart.
const std::string kRun1Down = "1," + kDay + "countdown,";

// Paused time does not count. The second lap comes at 14456, less the 2000 of the pause, which
// gives 12,456; less the first lap's 5,123 that leaves 7,333. The pause row has no duration, and
// the stop is measured from the last lap: 62,789 - 12,456 = 50,333.
const std::vector<std::string> kLapsAndPauseRows = {
    kRun3Up + "lap,1,\"5,123\",5123,\"5,123\",5123",
    kRun3Up + "pause,1,\"2,000\",2000,,",
    kRun3Up + "lap,2,\"12,456\",12456,\"7,333\",7333",
    kRun3Up + "stop,,\"1.02,789\",62789,\"50,333\",50333",
};
const std::string kShortRunRow = kRun4Up + "stop,,\"1,500\",1500,\"1,500\",1500";

struct Case {
  const char* name;
  FileMaker make;
  std::vector<std::string> rows;  // the rows after the header, or those at the indices below
  std::vector<size_t> at = {};
  // Compared only when at is not empty; otherwise rows has to match the whole output.
  size_t row_count = 0;  // when only some rows are listed
  // A run counts from its START line on, even when its only time was cut off and it gives no row.
  int runs = 1;
  int skipped = 0;
};

// A run_counter of 2 makes the first played run number 3. Shorter precisions cut digits off and do
// not round: 12,456 becomes 12,45 at two digits and 12 at none. The milliseconds and durations
// follow from the written text, so 12,45 - 5,12 gives 7330 and not 7333.
const Case kCases[] = {
    {.name = "count-up runs with laps and a pause",
     .make = Played({.run_counter = 2}, Then(kLapsAndPause, kShortRun)),
     .rows = Then<std::string>(kLapsAndPauseRows, {kShortRunRow}),
     .runs = 2},
    {.name = "stop while paused",
     .make = Played({}, kStopWhilePaused),
     .rows = {kRun1Up + "pause,1,\"4,000\",4000,,",
              kRun1Up + "stop,,\"3,000\",3000,\"3,000\",3000"}},
    // The preset is not in the file: the first lap of a countdown has no duration.
    {.name = "countdown held, resumed and run down",
     .make = Played({.countdown = true}, kCountdowns),
     .rows = {kRun1Down + "lap,1,\"40,000\",40000,,",
              kRun1Down + "stop,,\"30,000\",30000,\"10,000\",10000",
              kRun1Down + "lap,1,\"20,000\",20000,\"10,000\",10000",
              kRun1Down + "stop,,\"0,000\",0,\"20,000\",20000",
              "2," + kDay + "countdown,stop,,\"0,000\",0,,"},
     .runs = 2},
    {.name = "laps past 99",
     .make = Played({}, HundredAndFiveLaps()),
     .rows = {kRun1Up + "lap,9,\"0,900\",900,\"0,100\",100",
              kRun1Up + "lap,10,\"1,000\",1000,\"0,100\",100",
              kRun1Up + "lap,99,\"9,900\",9900,\"0,100\",100",
              kRun1Up + "lap,100,\"10,000\",10000,\"0,100\",100",
              kRun1Up + "lap,105,\"10,500\",10500,\"0,100\",100",
              kRun1Up + "stop,,\"10,600\",10600,\"0,100\",100"},
     .at = {8, 9, 98, 99, 104, 105},
     .row_count = 106},
    {.name = "precision 0",
     .make = Played({.format = {0, 9}}, kLapsAndPause),
     .rows = {kRun1Up + "lap,1,5,5000,5,5000", kRun1Up + "pause,1,2,2000,,",
              kRun1Up + "lap,2,12,12000,7,7000", kRun1Up + "stop,,1.02,62000,50,50000"}},
    {.name = "precision 2 with six digits",
     .make = Played({.format = {2, 6}}, kLapsAndPause),
     .rows = {kRun1Up + "lap,1,\"5,12\",5120,\"5,12\",5120", kRun1Up + "pause,1,\"2,00\",2000,,",
              kRun1Up + "lap,2,\"12,45\",12450,\"7,33\",7330",
              kRun1Up + "stop,,\"1.02,78\",62780,\"50,33\",50330"}},
    {.name = "edited: stray lines, LF line ends, indented entry",
     .make = Changed({.run_counter = 2}, Then(kLapsAndPause, kShortRun),
                     [](std::string text) {
                       // The note holds a comma and quotes, yet it must only add to the skipped
                       // lines and leave the rows as they were.
                       text = Replaced(text, "LAP 1 = 5,123\r\n",
                                       "LAP 1 = 5,123\r\nWind: 2 m/s, \"gusty\"\r\n");
                       text = Replaced(text, "\r\n\r\nSTART 4", "\r\n\r\nHeat 2\r\n  START 4");
                       // Comes last because the two replacements above look for CR LF.
                       return Replaced(text, "\r\n", "\n");
                     }),
     .rows = Then<std::string>(kLapsAndPauseRows, {kShortRunRow}),
     .runs = 2,
     .skipped = 2},
    {.name = "Latin-1 beside UTF-8, a note in a start stamp, lost empty line between runs",
     .make = HandMade("START 1 = 10:15:00 = s\xE1"
                      "b. 08.06.2024\r\n"
                      "LAP 1 = 5,123\r\nSTOP: = 9,000\r\n"
                      "START 2 = 10:20:00 = mi\xC3\xA9. 12.06.2024, \"heat 2\"\r\n"
                      "STOP: = 4,000\r\n\r\n"),
     .rows = {"1,s\xC3\xA1"
              "b. 08.06.2024,10:15:00,count-up,lap,1,\"5,123\",5123,\"5,123\",5123",
              "1,s\xC3\xA1"
              "b. 08.06.2024,10:15:00,count-up,stop,,\"9,000\",9000,\"3,877\",3877",
              "2,\"mi\xC3\xA9. 12.06.2024, \"\"heat 2\"\"\",10:20:00,count-up,stop,,\"4,000\",4000,"
              "\"4,000\",4000"},
     .runs = 2},
    // Each run keeps the fraction digits of the program that wrote it.
    {.name = "runs of three and two fraction digits",
     .make = HandMade("START 1 = 10:15:00 = Mo. 03.06.2024\r\nLAP 1 = 5,123\r\n"
                      "STOP: = 9,000\r\n\r\n"
                      "START 2 = 10:20:00 = Mo. 03.06.2024\r\nLAP 1 = 1,50\r\n"
                      "STOP: = 4,00\r\n\r\n"),
     .rows = {kRun1Up + "lap,1,\"5,123\",5123,\"5,123\",5123",
              kRun1Up + "stop,,\"9,000\",9000,\"3,877\",3877",
              "2,Mo. 03.06.2024,10:20:00,count-up,lap,1,\"1,50\",1500,\"1,50\",1500",
              "2,Mo. 03.06.2024,10:20:00,count-up,stop,,\"4,00\",4000,\"2,50\",2500"},
     .runs = 2},
    // The start stamp is free text: what a spreadsheet would run as a formula becomes text,
    // what it reads as a number stays one.
    {.name = "formulas in start stamps",
     .make = HandMade("START 1 = =1+2 = @SUM(A1)\r\nSTOP: = 9,000\r\n\r\n"
                      "START 2 = -3 = -1+2\r\nSTOP: = 9,000\r\n\r\n"
                      "START 3 = \t10:15:00 = +49 30 123, -2,5\r\nSTOP: = 9,000\r\n\r\n"
                      "START 4 = +1.5 = -\r\nSTOP: = 9,000\r\n\r\n"
                      "START 5 = -0:30 = Mo. 03.06.2024\r\nSTOP: = 9,000\r\n\r\n"),
     .rows = {"1,'@SUM(A1),'=1+2,count-up,stop,,\"9,000\",9000,\"9,000\",9000",
              "2,'-1+2,-3,count-up,stop,,\"9,000\",9000,\"9,000\",9000",
              "3,\"'+49 30 123, -2,5\",'\t10:15:00,count-up,stop,,\"9,000\",9000,\"9,000\",9000",
              "4,'-,+1.5,count-up,stop,,\"9,000\",9000,\"9,000\",9000",
              "5,Mo. 03.06.2024,-0:30,count-up,stop,,\"9,000\",9000,\"9,000\",9000"},
     .runs = 5},
    // Without its STOP a single lap does not tell whether the run counted up or down.
    {.name = "cut in the middle of a lap",
     .make = Changed({.run_counter = 2}, kLapsAndPause,
                     [](const std::string& text) { return CutAfter(text, "LAP 2 = 12,4"); }),
     .rows = {"3," + kDay + "unknown,lap,1,\"5,123\",5123,,",
              "3," + kDay + "unknown,pause,1,\"2,000\",2000,,"},
     .skipped = 1},
    {.name = "cut in the middle of the last run's only time",
     .make = Changed({.run_counter = 2}, Then(kLapsAndPause, kShortRun),
                     [](const std::string& text) { return CutAfter(text, "STOP: = 1,5"); }),
     .rows = kLapsAndPauseRows,
     .runs = 2,
     .skipped = 1},
    // Line ends as the protocol window reads them: an editor that writes CR alone, and a CR
    // left alone inside a line, end lines too.
    {.name = "CR alone as the line end",
     .make = Changed({.run_counter = 2}, Then(kLapsAndPause, kShortRun),
                     [](const std::string& text) { return Replaced(text, "\r\n", "\r"); }),
     .rows = Then<std::string>(kLapsAndPauseRows, {kShortRunRow}),
     .runs = 2},
    {.name = "a stray CR in a line",
     .make = HandMade("START 1 = 10:15:00 = Mo. 03.06.2024\r\nLAP 1 = 5,123\rLAP 2 = 6,000\r\n"
                      "STOP: = 9,000\r\n\r\n"),
     .rows = {kRun1Up + "lap,1,\"5,123\",5123,\"5,123\",5123",
              kRun1Up + "lap,2,\"6,000\",6000,\"0,877\",877",
              kRun1Up + "stop,,\"9,000\",9000,\"3,000\",3000"}},
    {.name = "cut between the last line's CR and LF",
     .make = Changed({.run_counter = 2}, Then(kLapsAndPause, kShortRun),
                     [](const std::string& text) { return CutAfter(text, "STOP: = 1,500\r"); }),
     .rows = Then<std::string>(kLapsAndPauseRows, {kShortRunRow}),
     .runs = 2},
};

std::vector<std::string> Records(const std::string& csv) {
  std::vector<std::string> records;
  size_t begin = 0;
  for (size_t end = csv.find("\r\n"); end != std::string::npos; end = csv.find("\r\n", begin)) {
    records.push_back(csv.substr(begin, end - begin));
    begin = end + 2;
  }
  // Text after the last CR LF is not returned as a record, so it is reported here. An empty output
  // passes this check and is caught by the caller.
  EXPECT_EQ(begin, csv.size()) << "the last record must end with CR LF";
  return records;
}

TEST(CsvExportTest, ProtocolFilesGiveOneRowPerEventWithLapDurations) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string protocol = dir.File("Protocol.txt");
    const std::string output = dir.File("Protocol.csv");
    c.make(protocol);
    const std::string before = ReadBytes(protocol);

    const CsvExportResult result = ExportProtocolCsv(protocol, output);

    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.runs, c.runs);
    EXPECT_EQ(result.skipped_lines, c.skipped);
    const std::vector<std::string> records = Records(ReadBytes(output));
    // Stops the test before records[0] and begin() + 1 are used on an empty list.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0], kHeader);
    const std::vector<std::string> rows(records.begin() + 1, records.end());
    EXPECT_EQ(result.rows, static_cast<int>(rows.size()));
    if (c.at.empty()) {
      EXPECT_EQ(rows, c.rows) << ReadBytes(protocol);
    } else {
      // The listed indices are only valid once the number of rows is known to be right, hence
      // ASSERT and not EXPECT.
      ASSERT_EQ(rows.size(), c.row_count);
      for (size_t i = 0; i < c.at.size(); ++i) EXPECT_EQ(rows[c.at[i]], c.rows[i]);
    }
    EXPECT_EQ(ReadBytes(protocol), before) << "the protocol file is only read";
  }
}

}  // namespace
}  // namespace kronvik::testing_protocol
