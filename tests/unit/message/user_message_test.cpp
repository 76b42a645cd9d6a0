#include "core/message/user_message.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

TEST(UserMessage, EnglishPutsTheArgumentsInTheirPlaces) {
  struct Row {
    const char* text;
    std::vector<std::string> arguments;
    const char* english;
  };
  const Row rows[] = {
      {"No arguments", {}, "No arguments"},
      {"Failed to get data for '%1'", {"Left"}, "Failed to get data for 'Left'"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      // An argument is put in as it stands, also one that looks like a place.
      {"Cannot read %1: %2", {"%2.txt", "No such file"}, "Cannot read %2.txt: No such file"},
      // A place without its argument and a per cent sign stay as they are.
      {"%1 of %2, 100%", {"one"}, "one of %2, 100%"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ((UserMessage{"Test", row.text, row.arguments}.English()), row.english);
  }
}

}  // namespace
}  // namespace kronvik
