#pragma once

#include <string>
#include <string_view>

namespace kronvik {

// A course record starts with its COURSE line; the CSV export writes its runs instead of a
// protocol's.
bool IsCourseRecord(std::string_view bytes);

// What the course record's export wrote.
struct CourseCsvCount {
  int runs = 0;  // finished runs
  int rows = 0;
  int skipped_lines = 0;  // lines that are no line of a course record
};

// The header and one row per run line that is still valid: finished runs, splits, starts that
// did not finish and finishes without a start. A run written again (its events came late)
// replaces what was written before about the same start, finish or split.
CourseCsvCount AppendCourseCsv(std::string_view record, std::string& out);

}  // namespace kronvik
