/*
 * Checks that the short clock texts used in entries can be read back to milliseconds, and that
 * times are written in that short form. Reading also yields the precision, taken from the number
 * of decimals, while writing gets it as an argument. Texts in any other shape give an empty
 * optional.
 */
#include "core/time/entry_time.h"

#include <gtest/gtest.h>

#include <array>

namespace kronvik {
namespace {

struct Readable {
  const char* text;
  int32_t ms;
  int precision;
};

// Fields are counted from the right, so missing leading fields are simply zero: "2.03,456" is 2 *
// 60000 + 3456 = 123456. Leading zeros are optional in the first field, hence "3,456" and "03,456"
// are equal.
TEST(EntryTimeTest, ClockTextsOfEveryPrecisionAndDigitCountAreRead) {
  const Readable k_texts[] = {
      {"0,000", 0, 3},
      {"5,123", 5123, 3},
      {"1.02,789", 62789, 3},
      {"1:02.03,456", 3723456, 3},
      {"99:59.59,999", 359999999, 3},
      {"00:00.05,123", 5123, 3},
      {"12,45", 12450, 2},
      {"1.02,78", 62780, 2},
      {"2,5", 2500, 1},
      {"0", 0, 0},
      {"12", 12000, 0},
      {"1.02", 62000, 0},
      {"2.03,456", 123456, 3},
      {"3,456", 3456, 3},
      {"03,456", 3456, 3},
  };
  for (const Readable& t : k_texts) {
    SCOPED_TRACE(t.text);
    const std::optional<EntryTime> time = ReadEntryTime(t.text);
    // Ends the test before an empty optional is dereferenced below.
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->ms, t.ms);
    EXPECT_EQ(time->precision, t.precision);
  }
}

// Fields after the first need exactly two digits ("1.0" fails), decimals number one to three, and
// hours have at most two digits. Signs, spaces and trailing characters are refused, not skipped.
TEST(EntryTimeTest, TextsThatAreNotClockTextsAreRefused) {
  for (const char* text : {"", "abc", "5,", "5,1234", "1.0", "1.", "1:2.03,456", "5;123", "5,12a",
                           "-5,123", " 5,123", "100:00.00,000", "1,2,3", "1.02.03,456"}) {
    EXPECT_FALSE(ReadEntryTime(text).has_value()) << text;
  }
}

// The rounding rule shows at 59999: precision 1 gives "1.00,0", precision 2 truncates to "59,99".
TEST(EntryTimeTest, TimesAreWrittenTrimmedAtEveryPrecision) {
  struct Written {
    int32_t ms;
    std::array<const char*, 4> texts;  // at precision 0, 1, 2 and 3
  };
  const Written k_written[] = {
      {0, {"0", "0,0", "0,00", "0,000"}},
      {5, {"0", "0,0", "0,00", "0,005"}},
      {1234, {"1", "1,2", "1,23", "1,234"}},
      {59999, {"59", "1.00,0", "59,99", "59,999"}},
      {61005, {"1.01", "1.01,0", "1.01,00", "1.01,005"}},
      {3723456, {"1:02.03", "1:02.03,5", "1:02.03,45", "1:02.03,456"}},
  };
  for (const Written& w : k_written) {
    // The precision doubles as the index into texts, so the array needs its four elements in
    // rising precision.
    for (int precision = 0; precision <= 3; ++precision)
      EXPECT_EQ(WriteEntryTime(w.ms, precision), w.texts[precision]) << w.ms << " at " << precision;
  }
}

}  // namespace
}  // namespace kronvik
