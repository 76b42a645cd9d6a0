#include "core/text/text_lines.h"

#include <algorithm>
#include <utility>

namespace kronvik {
namespace {

constexpr std::size_t kRoomDivisor = 32;
constexpr std::size_t kLeastRoom = 4096;

// Where the lines after each line feed in text start, text standing at offset.
std::vector<std::size_t> StartsAfterLineFeeds(std::string_view text, std::size_t offset) {
  std::vector<std::size_t> starts;
  starts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    starts.push_back(offset + at + 1);
  }
  return starts;
}

}  // namespace

std::string WithLineFeeds(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      lines.push_back(text[i]);
    } else {
      lines.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return lines;
}

TextLines::TextLines(std::string text) : m_text(std::move(text)) {
  // Room for the runs and typing to come, so that the text and the index are not copied whole
  // as soon as they grow: reserved here, on the thread that reads the file.
  const auto line_feeds = static_cast<std::size_t>(std::count(m_text.begin(), m_text.end(), '\n'));
  m_text.reserve(m_text.size() + m_text.size() / kRoomDivisor + kLeastRoom);
  m_starts.reserve(line_feeds + 1 + line_feeds / kRoomDivisor + kLeastRoom);
  for (std::size_t at = m_text.find('\n'); at != std::string::npos;
       at = m_text.find('\n', at + 1)) {
    m_starts.push_back(at + 1);
  }
}

std::size_t TextLines::LineEnd(std::size_t line) const {
  return line + 1 < m_starts.size() ? m_starts[line + 1] - 1 : m_text.size();
}

std::string_view TextLines::Line(std::size_t line) const {
  return std::string_view(m_text).substr(m_starts[line], LineEnd(line) - m_starts[line]);
}

std::size_t TextLines::LineOf(std::size_t offset) const {
  const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
  return static_cast<std::size_t>(after - m_starts.begin()) - 1;
}

void TextLines::Replace(std::size_t from, std::size_t to, std::string_view text) {
  // The lines that started within the replaced bytes go; those after them move.
  const auto first = std::upper_bound(m_starts.begin(), m_starts.end(), from);
  const auto last = std::upper_bound(first, m_starts.end(), to);
  const auto kept = m_starts.erase(first, last);
  const std::vector<std::size_t> added = StartsAfterLineFeeds(text, from);
  const auto moved =
      m_starts.insert(kept, added.begin(), added.end()) + static_cast<std::ptrdiff_t>(added.size());
  const std::size_t removed = to - from;
  for (auto start = moved; start != m_starts.end(); ++start)
    *start = *start - removed + text.size();
  m_text.replace(from, removed, text);
}

}  // namespace kronvik
