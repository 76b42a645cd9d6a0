#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kronvik {

// A text as UTF-8 bytes with a line feed ending each line, and where each line starts, so that
// any line is found at once however long the text. Costs a few bytes per line beside the text.
class TextLines {
 public:
  TextLines() = default;
  explicit TextLines(std::string text);

  const std::string& Text() const { return m_text; }
  std::size_t Size() const { return m_text.size(); }
  // At least one: an empty text is one empty line, and so is the end of a text that ends in a
  // line feed.
  std::size_t LineCount() const { return m_starts.size(); }
  std::size_t LineStart(std::size_t line) const { return m_starts[line]; }
  // Where the line's text ends, before its line feed.
  std::size_t LineEnd(std::size_t line) const;
  std::string_view Line(std::size_t line) const;
  // The line the byte at offset belongs to; the last line for the end of the text.
  std::size_t LineOf(std::size_t offset) const;

  // Replaces the bytes from..to (to not included) with text.
  void Replace(std::size_t from, std::size_t to, std::string_view text);

 private:
  std::string m_text;
  std::vector<std::size_t> m_starts{0};
};

// text with each CR LF and each lone CR turned into a line feed, as TextLines takes it.
std::string WithLineFeeds(std::string_view text);

}  // namespace kronvik
