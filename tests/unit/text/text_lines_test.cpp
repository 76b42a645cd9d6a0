#include "core/text/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

std::vector<std::size_t> StartsOf(const std::string& text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t at = 0; at < text.size(); ++at)
    if (text[at] == '\n') starts.push_back(at + 1);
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
    EXPECT_EQ(Starts(lines), StartsOf(expected)) << edit.name;
  }
}

TEST(TextLinesTest, FindsLinesAndTheirText) {
  const TextLines lines("1. START\n\nSTOP\n");
  ASSERT_EQ(lines.LineCount(), 4u);
  EXPECT_EQ(lines.Slice(lines.LineStart(2), lines.LineEnd(2)), "STOP");
  EXPECT_EQ(lines.LineEnd(1), 9u);
  EXPECT_EQ(lines.LineEnd(2), 14u);
  EXPECT_EQ(lines.LineEnd(3), 15u);
  // The line end belongs to its line; the end of the text to the last line.
  EXPECT_EQ(lines.LineOf(8), 0u);
  EXPECT_EQ(lines.LineOf(9), 1u);
  EXPECT_EQ(lines.LineOf(10), 2u);
  EXPECT_EQ(lines.LineOf(15), 3u);
  EXPECT_EQ(TextLines().LineCount(), 1u);
  EXPECT_EQ(TextLines().LineOf(0), 0u);
  EXPECT_EQ(TextLines().LineEnd(0), 0u);
}

// Thousands of edits of every size at random places, over a text longer than the stretches the
// UTF-16 index marks, with characters of one to four bytes: every measure matches the text's
// own after each of them, and pieces taken out go back in as they were.
TEST(TextLinesTest, MeasuresStayExactThroughRandomEdits) {
  const std::vector<std::string> characters = {
      "a", "\n", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", " "};
  std::mt19937 random(29);
  const auto some_text = [&](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += characters[random() % characters.size()];
    return text;
  };
  const auto boundary = [](const std::string& text, std::size_t offset) {
    while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
      ++offset;
    return offset;
  };
  std::string expected = some_text(3000);
  TextLines lines(expected);
  for (int edit = 0; edit < 2000; ++edit) {
    std::size_t from = boundary(expected, random() % (expected.size() + 1));
    std::size_t to = boundary(expected, std::min(expected.size(), from + random() % 40));
    if (edit % 7 == 0) {
      // Taken out and put back elsewhere, as undo and redo do.
      const std::string moved = expected.substr(from, to - from);
      const TextPieces pieces = lines.Take(from, to);
      expected.erase(from, to - from);
      const std::size_t at = boundary(expected, random() % (expected.size() + 1));
      lines.Put(at, pieces);
      expected.insert(at, moved);
    } else {
      const std::string with = some_text(random() % (edit % 50 == 0 ? 600 : 4));
      lines.Replace(from, to, with);
      expected.replace(from, to - from, with);
    }
    ASSERT_EQ(lines.Size(), expected.size());
    if (edit % 97 != 0) continue;
    ASSERT_EQ(lines.Text(), expected);
    ASSERT_EQ(Starts(lines), StartsOf(expected));
    ASSERT_EQ(lines.Utf16Size(), Utf16Units(expected));
    std::size_t units = 0;
    std::size_t line = 0;
    for (std::size_t offset = 0;; offset = boundary(expected, offset + 1)) {
      ASSERT_EQ(lines.Utf16Before(offset), units) << offset;
      ASSERT_EQ(lines.OffsetOfUtf16(units), offset) << units;
      ASSERT_EQ(lines.LineOf(offset), line) << offset;
      if (offset == expected.size()) break;
      units += Utf16Units(std::string_view(expected).substr(offset, 1));
      line += expected[offset] == '\n' ? 1 : 0;
    }
  }
}

// The middle of a character beyond 16 bits is no place: it goes to the character's end.
TEST(TextLinesTest, Utf16PlaceInsideASurrogatePairIsAfterTheCharacter) {
  const TextLines lines(
      "a\xF0\x9F\x98\x80"
      "b");
  EXPECT_EQ(lines.Utf16Size(), 4u);
  EXPECT_EQ(lines.OffsetOfUtf16(1), 1u);
  EXPECT_EQ(lines.OffsetOfUtf16(2), 5u);
  EXPECT_EQ(lines.OffsetOfUtf16(3), 5u);
  EXPECT_EQ(lines.OffsetOfUtf16(9), 6u);
}

// Each stretch keeps who gave it through the edits around it.
TEST(TextLinesTest, StretchesKeepTheirOrigin) {
  constexpr TextOrigin kFile = 1;
  constexpr TextOrigin kRun = 2;
  TextLines lines("file\n", kFile);
  lines.Replace(4, 4, "!");
  lines.Put(lines.Size(), "run\n", kRun);
  lines.Replace(1, 2, "");
  std::vector<std::pair<std::string, TextOrigin>> parts;
  lines.Visit(0, lines.Size(), [&parts](std::string_view bytes, TextOrigin origin) {
    parts.emplace_back(bytes, origin);
  });
  const std::vector<std::pair<std::string, TextOrigin>> expected = {
      {"f", kFile}, {"le", kFile}, {"!", kTyped}, {"\n", kFile}, {"run\n", kRun}};
  EXPECT_EQ(parts, expected);
}

// A part shares the text's buffers: it costs pieces, and goes back into the text as it was, even
// after the text changed.
TEST(TextLinesTest, APartGoesBackInAsItWas) {
  TextLines lines("START 1\nSTOP\n");
  lines.Replace(6, 6, "x");
  const TextLines part = lines.Part(2, 11);
  EXPECT_EQ(part.Text(), "ART x1\nST");
  EXPECT_EQ(part.LineCount(), 2u);
  lines.Replace(0, lines.Size(), "y");
  ASSERT_TRUE(part.SharesBuffers(lines));
  lines.Put(1, part.Pieces(0, part.Size()));
  EXPECT_EQ(lines.Text(), "yART x1\nST");
  EXPECT_FALSE(TextLines("a").SharesBuffers(lines));
}

TEST(TextLinesTest, LineFeedsOfEachKindBecomeLineFeeds) {
  EXPECT_EQ(WithLineFeeds("a\r\nb\rc\nd\r"), "a\nb\nc\nd\n");
}

}  // namespace
}  // namespace kronvik
