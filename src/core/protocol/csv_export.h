#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "core/message/user_message.h"

namespace kronvik {

// What an export did; no error when it succeeded.
struct CsvExportResult {
  std::optional<UserMessage> error;
  int runs = 0;
  int rows = 0;
  int skipped_lines = 0;
};

// Writes the CSV export of the protocol file at protocol_path into a file, created or
// replaced. Refuses to write over the protocol file itself.
CsvExportResult ExportProtocolCsv(const std::string& protocol_path, const std::string& output_path);

// The same into an open stream, such as standard output.
CsvExportResult ExportProtocolCsv(const std::string& protocol_path, std::FILE* output);

}  // namespace kronvik
