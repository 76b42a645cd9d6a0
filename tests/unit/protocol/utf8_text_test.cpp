/*
 * Checks which byte strings count as well-formed UTF-8 and how Latin-1 bytes are turned into it,
 * E1 becoming the two bytes C3 A1.
 */
#include "core/protocol/utf8_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace kronvik {
namespace {

TEST(Utf8TextTest, OnlyWellFormedUtf8IsValid) {
  const std::pair<const char*, bool> k_bytes[] = {
      {"plain ASCII", true},
      {"mi\xC3\xA9. \xE2\x82\xAC \xF0\x9F\x8F\x81", true},
      {"s\xE1"
       "b.",
       false},                      // Latin-1
      {"\xC3", false},              // cut sequence
      {"\xC0\xAF", false},          // overlong
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\x80", false},              // stray continuation
  };
  for (const auto& [bytes, valid] : k_bytes) EXPECT_EQ(IsValidUtf8(bytes), valid) << bytes;
  // Split literals: a hex escape takes in every hex digit that follows, so the b would become part
  // of it.
  EXPECT_EQ(Latin1ToUtf8("s\xE1"
                         "b. \xFF"),
            "s\xC3\xA1"
            "b. \xC3\xBF");
}

}  // namespace
}  // namespace kronvik
