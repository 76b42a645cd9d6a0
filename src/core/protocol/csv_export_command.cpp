/*
 * Handles the CSV export as a command-line call: checks the arguments, runs the export and turns
 * its result into an exit code and a message.
 */
#include "core/protocol/csv_export_command.h"

#include "core/protocol/csv_export.h"

namespace kronvik {
namespace {

constexpr char kOption[] = "--export-csv";
constexpr int kFailed = 1;
constexpr int kUsage = 2;

}  // namespace

std::optional<int> RunCsvExportCommand(const std::vector<std::string>& arguments, std::FILE* out,
                                       std::FILE* err) {
  // No value, unlike 0, tells the caller that the command did not run.
  if (arguments.empty() || arguments.front() != kOption) return std::nullopt;
  if (arguments.size() < 2 || arguments.size() > 3) {
    std::fprintf(err, "Usage: kronvik %s PROTOCOL [OUTPUT]\n", kOption);
    return kUsage;
  }
  // The count includes the option itself, so three arguments mean that OUTPUT was given.
  const CsvExportResult result = arguments.size() == 3
                                     ? ExportProtocolCsv(arguments[1], arguments[2])
                                     : ExportProtocolCsv(arguments[1], out);
  if (result.error) {
    std::fprintf(err, "kronvik: %s\n", result.error->English().c_str());
    return kFailed;
  }
  // The summary goes to err because out may be carrying the CSV rows.
  std::fprintf(err,
               "kronvik: %d run(s) exported as %d row(s); %d line(s) skipped that are not "
               "protocol entries\n",
               result.runs, result.rows, result.skipped_lines);
  return 0;
}

}  // namespace kronvik
