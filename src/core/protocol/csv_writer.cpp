#include "core/protocol/csv_writer.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/protocol/lap_durations.h"
#include "core/time/entry_time.h"

namespace kronvik {
namespace {

constexpr std::string_view kHeader =
    "Run,Date,Start time,Mode,Event,Number,Time,Time (ms),Duration,Duration (ms)";
constexpr std::string_view kRecordEnd = "\r\n";

std::string_view ModeName(RunMode mode) {
  switch (mode) {
    case RunMode::kCountUp:
      return "count-up";
    case RunMode::kCountDown:
      return "countdown";
    case RunMode::kUnknown:
      break;
  }
  return "unknown";
}

std::string_view EventName(EntryKind kind) {
  switch (kind) {
    case EntryKind::kLap:
      return "lap";
    case EntryKind::kPause:
    case EntryKind::kStopPause:
      return "pause";
    default:
      return "stop";
  }
}

bool NeedsQuotes(char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == ',' || c == '.' || c == ':'; }

// A spreadsheet runs a field that begins with one of these as a formula, and a start stamp is
// the user's free text. A signed number or clock text is data and stays as it is.
bool StartsFormula(std::string_view field) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  if (field.empty() || kFormulaStarts.find(field.front()) == std::string_view::npos) return false;
  const std::string_view rest = field.substr(1);
  const bool sign = field.front() == '-' || field.front() == '+';
  return !sign || rest.empty() || !std::all_of(rest.begin(), rest.end(), IsNumberChar);
}

// A field, quoted when it holds a comma, a quote or a line break; quotes doubled inside. A
// leading apostrophe makes a would-be formula plain text, as spreadsheets read it.
void AppendField(std::string& out, std::string_view field) {
  const std::string_view guard = StartsFormula(field) ? "'" : "";
  if (std::none_of(field.begin(), field.end(), NeedsQuotes)) {
    out += guard;
    out += field;
    return;
  }
  out += '"';
  out += guard;
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// Fields appended to out, separated by commas.
class Fields {
 public:
  explicit Fields(std::string& out) : m_out(out) {}
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;

  Fields& Field(std::string_view text) {
    if (m_fields++ > 0) m_out += ',';
    AppendField(m_out, text);
    return *this;
  }
  Fields& Number(std::optional<int64_t> value) {
    return Field(value ? std::to_string(*value) : std::string());
  }

 private:
  std::string& m_out;
  int m_fields = 0;
};

}  // namespace

void AppendCsvRow(std::initializer_list<std::string_view> fields, std::string& out) {
  Fields row(out);
  for (const std::string_view field : fields) row.Field(field);
  out += kRecordEnd;
}

void AppendCsvHeader(std::string& out) {
  out += kHeader;
  out += kRecordEnd;
}

int AppendCsvRun(const std::vector<ProtocolEntry>& run, std::string& out) {
  const ProtocolEntry* start = nullptr;
  for (const ProtocolEntry& entry : run) {
    if (entry.kind == EntryKind::kStart) {
      start = &entry;
      break;
    }
  }
  const RunMode mode = DetectRunMode(run);
  // The fields every row of the run begins with.
  std::string run_fields;
  Fields(run_fields)
      .Number(start ? std::optional<int64_t>(start->number) : std::nullopt)
      .Field(start ? start->date : "")
      .Field(start ? start->time : "")
      .Field(ModeName(mode));
  // A countdown's preset is not in the file, so its first lap has no duration here.
  const std::vector<std::optional<int32_t>> durations = LapDurations(run, mode, std::nullopt);
  int rows = 0;
  int pauses = 0;
  for (size_t i = 0; i < run.size(); ++i) {
    const ProtocolEntry& entry = run[i];
    std::optional<int64_t> number;
    switch (entry.kind) {
      case EntryKind::kStart:
        continue;
      case EntryKind::kLap:
        number = entry.number;
        break;
      case EntryKind::kPause:
      case EntryKind::kStopPause:
        number = ++pauses;
        break;
      case EntryKind::kStop:
        break;
    }
    out += run_fields;
    out += ',';
    Fields(out)
        .Field(EventName(entry.kind))
        .Number(number)
        .Field(entry.time)
        .Number(entry.ms)
        .Field(durations[i] ? WriteEntryTime(*durations[i], entry.precision) : "")
        .Number(durations[i]);
    out += kRecordEnd;
    ++rows;
  }
  return rows;
}

}  // namespace kronvik
