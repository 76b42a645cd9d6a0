#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/protocol/csv_export.h"
#include "core/time/clock_format.h"
#include "core/time/clock_text.h"
#include "support/temp_files.h"

namespace kronvik {
namespace {

constexpr int kRuns = 100000;
constexpr ClockFormat kFormat = {3, 9};

std::string Entry(const std::string& prefix, int32_t ms) {
  return TrimEntryTime(prefix + FormatTime(ms, kFormat), kFormat) + "\r\n";
}

// A protocol of kRuns count-up runs, each with three laps, a pause and its STOP, as the
// program writes them; runs of one day are numbered from 1 again after a thousand.
std::string ProtocolText() {
  std::string text;
  for (int run = 0; run < kRuns; ++run) {
    const int32_t lap = 20000 + run % 7000;
    text += "START " + std::to_string(run % 1000 + 1) + " = 10:15:00 = Mo. 03.06.2024\r\n";
    text += Entry("LAP 1 = ", lap);
    text += Entry("PAUSE = ", 1500);
    text += Entry("LAP 2 = ", 2 * lap);
    text += Entry("LAP 3 = ", 3 * lap);
    text += Entry("STOP: = ", 3 * lap + 987);
    text += "\r\n";
  }
  return text;
}

// The whole export as the command runs it: read the protocol file, write the CSV file.
void BM_CsvExportOf100000Runs(benchmark::State& state) {
  const testing_files::TempDir folder;
  const std::string protocol = folder.File("Protocol.txt");
  const std::string text = ProtocolText();
  testing_files::WriteBytes(protocol, text);
  const std::string output = folder.File("Protocol.csv");
  for (auto _ : state) {
    const CsvExportResult result = ExportProtocolCsv(protocol, output);
    if (result.error || result.runs != kRuns) state.SkipWithError("the export failed");
  }
  state.SetItemsProcessed(state.iterations() * kRuns);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["csv_bytes"] = static_cast<double>(std::filesystem::file_size(output));
}
BENCHMARK(BM_CsvExportOf100000Runs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kronvik
