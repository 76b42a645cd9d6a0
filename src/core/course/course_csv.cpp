/*
 * Turns the text of a course record into CSV rows. Each line is split and matched to one of four
 * run line kinds, then a pass from the end drops lines that a later one replaces, and the
 * remaining ones are written in record order. Keys built from a role and two fields decide which
 * lines speak of the same thing.
 */
#include "core/course/course_csv.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/course/course_record_lines.h"
#include "core/course/record_fields.h"
#include "core/protocol/csv_writer.h"

namespace kronvik {
namespace {

constexpr std::string_view kHeaderPrefix = "COURSE;";

// A run line and the athlete or split keys it speaks about.
struct RunLine {
  // These are views, so the text they were split from must outlive the run line.
  std::vector<std::string_view> fields;
  std::vector<std::string> keys;
};

// The field count is part of the match, so AppendRow can index the fields without checking. A RUN
// line with nine fields is no run line and ends up among the skipped ones.
std::optional<RunLine> ReadRunLine(std::string_view line) {
  RunLine run{SplitFields(line), {}};
  const std::vector<std::string_view>& f = run.fields;
  if (f[0] == "RUN" && f.size() == 10) {
    run.keys = {RecordKey("start", f[2], f[3]), RecordKey("finish", f[5], f[6])};
  } else if (f[0] == "SPLIT" && f.size() == 10) {
    run.keys = {RecordKey("split", f[5], f[6])};
  } else if (f[0] == "DNF" && f.size() == 5) {
    run.keys = {RecordKey("start", f[2], f[3])};
  } else if (f[0] == "NOSTART" && f.size() == 4) {
    run.keys = {RecordKey("finish", f[2], f[3])};
  } else {
    return std::nullopt;
  }
  return run;
}

bool IsOtherRecordLine(std::string_view line) {
  return line.empty() || line.starts_with("COURSE;") || line.starts_with("EVENT;") ||
         line.starts_with("REFUSED;");
}

void AppendRow(const RunLine& run, std::string& out) {
  const std::vector<std::string_view>& f = run.fields;
  if (f[0] == "RUN" || f[0] == "SPLIT") {
    AppendCsvRow({f[0] == "RUN" ? "finished" : "split", f[2], f[3], f[1], f[5], f[6], f[4], f[7],
                  f[8], f[9]},
                 out);
  } else if (f[0] == "DNF") {
    AppendCsvRow({"did not finish", f[2], f[3], f[1], "", "", "", "", "", f[4]}, out);
  } else {
    AppendCsvRow({"no start", "", "", "", f[2], f[3], f[1], "", "", ""}, out);
  }
}

}  // namespace

bool IsCourseRecord(std::string_view bytes) { return bytes.starts_with(kHeaderPrefix); }

CourseCsvCount AppendCourseCsv(std::string_view record, std::string& out) {
  CourseCsvCount count;
  std::vector<RunLine> runs;
  for (const std::string_view line : RecordLines(record)) {
    if (std::optional<RunLine> run = ReadRunLine(line)) {
      runs.push_back(std::move(*run));
    } else if (!IsOtherRecordLine(line)) {
      ++count.skipped_lines;
    }
  }
  // From the last line back: a line stays when no later line that stays speaks of its start,
  // finish or split.
  std::set<std::string> told;
  // Points into `runs`, which must not grow from here on.
  std::vector<const RunLine*> valid;
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (std::any_of(run->keys.begin(), run->keys.end(),
                    [&told](const std::string& key) { return told.contains(key); }))
      continue;
    // Only lines that stay add their keys. If a DNF follows a RUN with the same start, the RUN is
    // dropped and its finish key is not added, so an earlier NOSTART about that finish can still
    // stay.
    told.insert(run->keys.begin(), run->keys.end());
    valid.push_back(&*run);
  }
  AppendCsvRow({"Result", "Start station", "Start number", "Start (UTC)", "Station", "Number",
                "Time of day (UTC)", "Time (s)", "Error bound (ms)", "Flag"},
               out);
  // `valid` was filled from the end, so walking it backwards restores the record's order.
  for (auto run = valid.rbegin(); run != valid.rend(); ++run) {
    AppendRow(**run, out);
    ++count.rows;
    if ((*run)->fields[0] == "RUN") ++count.runs;
  }
  return count;
}

}  // namespace kronvik
