#include "core/protocol/protocol_reader.h"

#include <utility>

#include "core/protocol/utf8_text.h"

namespace kronvik {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

ProtocolReader::ProtocolReader(RunHandler on_run) : m_on_run(std::move(on_run)) {}

void ProtocolReader::Read(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  while (!bytes.empty()) {
    // A line ends as in the protocol window: with CR LF, LF or a CR alone. A line cut between
    // its CR and LF is still whole.
    const size_t end = bytes.find_first_of("\r\n");
    const std::string_view line = bytes.substr(0, end);
    const bool ended = end != std::string_view::npos;
    const size_t line_end_size = ended && bytes.substr(end).starts_with("\r\n") ? 2 : 1;
    // Files from older systems or other editors may be Latin-1, whose letters beyond ASCII
    // practically never form valid UTF-8. Each line is judged by itself: an edit in another
    // tool may have left lines of both kinds in one file.
    if (EncodingOf(line) == TextEncoding::kUtf8) {
      ReadLine(line, ended);
    } else {
      ReadLine(Latin1ToUtf8(line), ended);
    }
    bytes.remove_prefix(ended ? end + line_end_size : bytes.size());
  }
  // The end of the file closes the block it cut short.
  CloseRun();
}

void ProtocolReader::ReadLine(std::string_view line, bool ended) {
  line = Trimmed(line);
  if (line.empty()) {
    CloseRun();
    return;
  }
  std::optional<ProtocolEntry> entry = ReadProtocolEntry(line);
  if (entry) {
    Add(std::move(*entry), ended);
  } else {
    ++m_skipped;
  }
}

void ProtocolReader::Add(ProtocolEntry entry, bool ended) {
  if (entry.kind == EntryKind::kStart) {
    // A held countdown repeats its START with the same number; another number means the
    // empty line between two runs was lost.
    if (!m_run.empty() && m_run_number != entry.number) CloseRun();
    if (m_run.empty()) m_run_number = entry.number;
  } else {
    // Other fraction digits than the rest of the run: a line cut short or mistyped. A cut
    // last line that is its run's first clock text is held against the run before.
    const std::optional<int> expected = m_precision || ended ? m_precision : m_last_precision;
    if (expected && *expected != entry.precision) {
      ++m_skipped;
      return;
    }
    m_precision = entry.precision;
    m_last_precision = entry.precision;
  }
  m_run.push_back(std::move(entry));
}

void ProtocolReader::CloseRun() {
  if (!m_run.empty()) {
    ++m_runs;
    m_on_run(m_run);
  }
  m_run.clear();
  m_run_number.reset();
  m_precision.reset();
}

}  // namespace kronvik
