#include "core/text/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kronvik {
namespace {

std::vector<std::size_t> Starts(const TextLines& lines) {
  std::vector<std::size_t> starts;
  for (std::size_t line = 0; line < lines.LineCount(); ++line)
    starts.push_back(lines.LineStart(line));
  return starts;
}

struct Edit {
  const char* name;
  std::string text;
  std::size_t from;
  std::size_t to;
  std::string with;
};

// After any edit the index is the one a text read afresh has.
TEST(TextLinesTest, ReplacingKeepsTheLineIndexExact) {
  const std::vector<Edit> edits = {
      {"type into a line", "ab\ncd\n", 1, 1, "x"},
      {"break a line", "ab\ncd\n", 1, 1, "\n"},
      {"join two lines", "ab\ncd\nef", 2, 3, ""},
      {"remove lines", "a\nb\nc\nd\n", 1, 6, ""},
      {"lines in place of lines", "a\nb\nc\n", 2, 4, "x\ny\nz\n"},
      {"append at the end", "a\n", 2, 2, "\nb\nc\n"},
      {"into an empty text", "", 0, 0, "a\n\nb"},
      {"all of it", "a\nb\n", 0, 4, ""},
      {"at the start", "a\nb", 0, 0, "\n\n"},
  };
  for (const Edit& edit : edits) {
    TextLines lines(edit.text);
    lines.Replace(edit.from, edit.to, edit.with);
    std::string expected = edit.text;
    expected.replace(edit.from, edit.to - edit.from, edit.with);
    EXPECT_EQ(lines.Text(), expected) << edit.name;
    EXPECT_EQ(Starts(lines), Starts(TextLines(expected))) << edit.name;
  }
}

TEST(TextLinesTest, FindsLinesAndTheirText) {
  const TextLines lines("1. START\n\nSTOP\n");
  ASSERT_EQ(lines.LineCount(), 4u);
  EXPECT_EQ(lines.Line(0), "1. START");
  EXPECT_EQ(lines.Line(1), "");
  EXPECT_EQ(lines.Line(2), "STOP");
  EXPECT_EQ(lines.Line(3), "");
  EXPECT_EQ(lines.LineEnd(2), 14u);
  // The line end belongs to its line; the end of the text to the last line.
  EXPECT_EQ(lines.LineOf(8), 0u);
  EXPECT_EQ(lines.LineOf(9), 1u);
  EXPECT_EQ(lines.LineOf(10), 2u);
  EXPECT_EQ(lines.LineOf(15), 3u);
  EXPECT_EQ(TextLines().LineCount(), 1u);
}

}  // namespace
}  // namespace kronvik
