#include "core/protocol/shown_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace kronvik {
namespace {

struct Case {
  const char* name;
  std::string file;
  TextEncoding encoding;
  std::string shown;
  // What saving the shown text writes.
  std::string saved;
};

TEST(ShownTextTest, FileBytesAndShownTextMapBothWays) {
  const std::vector<Case> cases = {
      {"CR LF", "START\r\nSTOP\r\n\r\n", TextEncoding::kUtf8, "START\nSTOP\n\n",
       "START\r\nSTOP\r\n\r\n"},
      {"lone CR and LF", "a\rb\nc", TextEncoding::kUtf8, "a\nb\nc", "a\r\nb\r\nc"},
      {"cut between CR and LF", "STOP\r", TextEncoding::kUtf8, "STOP\n", "STOP\r\n"},
      {"byte order mark", "\xEF\xBB\xBFSTOP", TextEncoding::kUtf8, "\xEF\xBB\xBFSTOP",
       "\xEF\xBB\xBFSTOP"},
      {"UTF-8", "L\xC3\xA4uferin", TextEncoding::kUtf8, "L\xC3\xA4uferin", "L\xC3\xA4uferin"},
      {"Latin-1", "L\xE4ufer \xC3", TextEncoding::kLatin1, "L\xC3\xA4ufer \xC3\x83",
       "L\xE4ufer \xC3"},
      {"not well-formed in a UTF-8 file",
       "a\xFF"
       "b",
       TextEncoding::kUtf8,
       "a\xEF\xBF\xBD"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownText(c.file, c.encoding), c.shown) << c.name;
    EXPECT_EQ(FileBytesOfShownText(c.shown, c.encoding), c.saved) << c.name;
  }
}

// A character Latin-1 cannot hold, typed into a Latin-1 file, is written in UTF-8.
TEST(ShownTextTest, ALatin1FileKeepsWhatLatin1CannotHold) {
  EXPECT_EQ(FileBytesOfShownText("\xC3\xA9 \xE2\x82\xAC\n", TextEncoding::kLatin1),
            "\xE9 \xE2\x82\xAC\r\n");
}

}  // namespace
}  // namespace kronvik
