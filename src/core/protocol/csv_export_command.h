#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kronvik {

// "--export-csv PROTOCOL [OUTPUT]": writes the CSV export of the protocol file to OUTPUT, or
// to out when OUTPUT is missing, and tells on err what it did. Needs no window or display.
// arguments are the program's arguments without the program name. Returns the exit code,
// or none when the arguments are not this command.
std::optional<int> RunCsvExportCommand(const std::vector<std::string>& arguments, std::FILE* out,
                                       std::FILE* err);

}  // namespace kronvik
