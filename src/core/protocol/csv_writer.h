#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/protocol/protocol_entry.h"

namespace kronvik {

// Appends the header row of the CSV export (RFC 4180, UTF-8, CR LF line ends).
void AppendCsvHeader(std::string& out);

// Appends one row of fields: each quoted when it holds a comma, a quote or a line break, a
// would-be spreadsheet formula made plain text, and CR LF at the end.
void AppendCsvRow(std::initializer_list<std::string_view> fields, std::string& out);

// Appends one row per lap, pause and STOP of a run, each with the run's number, date and
// start time as its first START shows them, how the run was timed, the event, its number,
// the time as written and in milliseconds, and for laps and STOPs the time that ran since
// the previous lap or STOP. Returns the number of rows.
int AppendCsvRun(const std::vector<ProtocolEntry>& run, std::string& out);

}  // namespace kronvik
