#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/protocol/protocol_entry.h"

namespace kronvik {

// Reads a protocol file block by block and hands over each run's entries. The file is the
// user's to edit: a line that is not an entry is skipped and counted, never fatal, and a
// block cut short still yields what it has.
class ProtocolReader {
 public:
  using RunHandler = std::function<void(const std::vector<ProtocolEntry>&)>;

  explicit ProtocolReader(RunHandler on_run);

  // The whole file: lines end with CR LF, LF or a CR alone, each in UTF-8 or else Latin-1.
  void Read(std::string_view bytes);

  int Runs() const { return m_runs; }
  int SkippedLines() const { return m_skipped; }

 private:
  // One line without its line end, in UTF-8. The program ends every line it writes, so a
  // last line without one may have been cut short.
  void ReadLine(std::string_view line, bool ended);
  void Add(ProtocolEntry entry, bool ended);
  void CloseRun();

  RunHandler m_on_run;
  std::vector<ProtocolEntry> m_run;
  // The run number of the block's first START and the fraction digits of its clock texts:
  // every entry of one run was written by one program with one precision.
  std::optional<int> m_run_number;
  std::optional<int> m_precision;
  // The fraction digits of the last clock text read from the file.
  std::optional<int> m_last_precision;
  int m_runs = 0;
  int m_skipped = 0;
};

}  // namespace kronvik
