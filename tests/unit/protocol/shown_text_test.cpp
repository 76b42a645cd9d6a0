#include "core/protocol/shown_text.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

namespace kronvik {
namespace {

struct Case {
  const char* name;
  std::string file;
  std::string shown;
  TextEncoding encoding;
};

// What is shown of the file's bytes is saved as those bytes, with CR LF line ends.
TEST(ShownTextTest, FileBytesAndShownTextMapBothWays) {
  const std::vector<Case> cases = {
      {"CR LF", "START\r\nSTOP\r\n\r\n", "START\nSTOP\n\n", TextEncoding::kUtf8},
      {"byte order mark", "\xEF\xBB\xBFSTOP", "\xEF\xBB\xBFSTOP", TextEncoding::kUtf8},
      {"UTF-8", "L\xC3\xA4uferin", "L\xC3\xA4uferin", TextEncoding::kUtf8},
      {"Latin-1", "L\xE4ufer \xC3", "L\xC3\xA4ufer \xC3\x83", TextEncoding::kLatin1},
      {"not well-formed UTF-8 is Latin-1", "a\xFF\r\nb", "a\xC3\xBF\nb", TextEncoding::kLatin1},
  };
  for (const Case& c : cases) {
    const ShownText shown = ShowBytes(c.file);
    EXPECT_EQ(shown.text, c.shown) << c.name;
    EXPECT_EQ(shown.encoding, c.encoding) << c.name;
    EXPECT_EQ(FileBytesOfText(TextLines(shown.text, OriginOf(shown.encoding)), shown.encoding),
              c.file)
        << c.name;
  }
  // A lone CR or LF ends a line as CR LF does, and is saved as CR LF.
  EXPECT_EQ(ShowBytes("a\rb\nc\r").text, "a\nb\nc\n");
  EXPECT_EQ(FileBytesOfText(TextLines("a\nb"), TextEncoding::kUtf8), "a\r\nb");
}

// Each stretch goes back in the encoding it came in: a run another program appended in Latin-1
// to a UTF-8 file, and the window's own UTF-8 runs in a Latin-1 file. What the user types follows
// the file as loaded; in Latin-1, a character Latin-1 cannot hold is written in UTF-8.
TEST(ShownTextTest, EveryStretchIsSavedAsItCame) {
  const ShownText file = ShowBytes("L\xC3\xA4ufer\r\n");
  const ShownText appended = ShowBytes("Zeit f\xFCr\r\n");
  ASSERT_EQ(appended.encoding, TextEncoding::kLatin1);
  TextLines text(file.text, OriginOf(file.encoding));
  text.Put(text.Size(), appended.text, OriginOf(appended.encoding));
  text.Put(text.Size(), "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(FileBytesOfText(text, file.encoding),
            "L\xC3\xA4ufer\r\nZeit f\xFCr\r\n\xC3\xA9\xE2\x82\xAC");

  const ShownText latin1 = ShowBytes("f\xFCr\r\n");
  TextLines typed_into(latin1.text, OriginOf(latin1.encoding));
  typed_into.Put(typed_into.Size(), "\xC3\xA9 \xE2\x82\xAC\n");
  typed_into.Put(typed_into.Size(), "L\xC3\xA4ufer", OriginOf(TextEncoding::kUtf8));
  EXPECT_EQ(FileBytesOfText(typed_into, latin1.encoding),
            "f\xFCr\r\n\xE9 \xE2\x82\xAC\r\nL\xC3\xA4ufer");
}

// A stop request (the window closes, the program ends) ends the work on a file of any size at
// once: what it leaves is never used.
TEST(ShownTextTest, AStopRequestEndsTheWork) {
  std::stop_source stop;
  stop.request_stop();
  EXPECT_TRUE(ShowBytes(std::string(3 << 20, 'a'), stop.get_token()).text.empty());
  EXPECT_EQ(ShowBytes("a\r\n", std::stop_source().get_token()).text, "a\n");
}

}  // namespace
}  // namespace kronvik
