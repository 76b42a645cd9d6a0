#include "core/time/entry_time.h"

#include <gtest/gtest.h>

#include "core/time/clock_text.h"

namespace kronvik {
namespace {

struct Readable {
  const char* text;
  int32_t ms;
  int precision;
};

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
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->ms, t.ms);
    EXPECT_EQ(time->precision, t.precision);
  }
}

TEST(EntryTimeTest, TextsThatAreNotClockTextsAreRefused) {
  for (const char* text : {"", "abc", "5,", "5,1234", "1.0", "1.", "1:2.03,456", "5;123", "5,12a",
                           "-5,123", " 5,123", "100:00.00,000", "1,2,3", "1.02.03,456"}) {
    EXPECT_FALSE(ReadEntryTime(text).has_value()) << text;
  }
}

TEST(EntryTimeTest, WrittenTimesReadBackAtEveryPrecision) {
  for (int precision = 0; precision <= 3; ++precision) {
    for (int32_t ms : {0, 5, 1234, 59999, 61005, 3723456}) {
      const std::string text = WriteEntryTime(ms, precision);
      SCOPED_TRACE(text);
      const std::optional<EntryTime> time = ReadEntryTime(text);
      ASSERT_TRUE(time.has_value());
      const ClockFormat format{precision, 9};
      EXPECT_EQ(time->ms, ParseTime(FormatTime(ms, format), format));
      EXPECT_EQ(time->precision, precision);
    }
  }
}

}  // namespace
}  // namespace kronvik
