/*
 * Checks the conversion of millisecond counts to clock text of the form "hh:mm.ss,fff" and back,
 * and the shortening of such text for display. Most expectations are literals in tables, and
 * SCOPED_TRACE names the row that failed. A brace pair such as {3, 9} gives the precision first
 * and the digit count second. The tests share nothing but a constant table, so their order does
 * not matter.
 */
#include "core/time/clock_text.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

// One time with its text at precision 3, 2, 1 and 0; trimmed is the precision 3 text after
// TrimTime. Only tenths are rounded: 59999 reads 00:01.00,0 at precision 1 but 00:00.59,99 at
// precision 2.
struct FormatRow {
  int32_t ms;
  const char* p3;
  const char* p2;
  const char* p1;
  const char* p0;
  const char* trimmed;
};

// The worked examples at the default digit count.
constexpr FormatRow kWorkedExamples[] = {
    {0, "00:00.00,000", "00:00.00,00", "00:00.00,0", "00:00.00", "0,000"},
    {5, "00:00.00,005", "00:00.00,00", "00:00.00,0", "00:00.00", "0,005"},
    {1234, "00:00.01,234", "00:00.01,23", "00:00.01,2", "00:00.01", "1,234"},
    {59999, "00:00.59,999", "00:00.59,99", "00:01.00,0", "00:00.59", "59,999"},
    {61005, "00:01.01,005", "00:01.01,00", "00:01.01,0", "00:01.01", "1.01,005"},
    {3723456, "01:02.03,456", "01:02.03,45", "01:02.03,5", "01:02.03", "1:02.03,456"},
};

TEST(FormatTime, WorkedExamplesAtEveryPrecision) {
  for (const auto& row : kWorkedExamples) {
    SCOPED_TRACE(row.ms);
    EXPECT_EQ(FormatTime(row.ms, {3, 9}), row.p3);
    EXPECT_EQ(FormatTime(row.ms, {2, 9}), row.p2);
    EXPECT_EQ(FormatTime(row.ms, {1, 9}), row.p1);
    EXPECT_EQ(FormatTime(row.ms, {0, 9}), row.p0);
    // Trims the literal and not the result of FormatTime, so a formatting error is not reported a
    // second time as a trimming error.
    EXPECT_EQ(TrimTime(row.p3), row.trimmed);
  }
}

// A dropped field is lost, not added to its neighbour: at 7 digits the hour of 3723456 ms
// disappears and the minutes stay 02 instead of becoming 62. The limits shift with the precision,
// as the hour goes at 7 digits with three decimals but at 4 with none. Even a count of 1 keeps the
// last seconds digit and the decimals.
TEST(FormatTime, DigitCountDropsLeadingFieldsWithoutCarrying) {
  struct Row {
    int precision;
    int digits;
    const char* expected;
  };
  const Row rows[] = {
      {3, 9, "01:02.03,456"}, {3, 8, "01:02.03,456"}, {3, 7, "02.03,456"}, {3, 6, "2.03,456"},
      {3, 5, "03,456"},       {3, 4, "3,456"},        {3, 1, "3,456"},     {0, 9, "01:02.03"},
      {0, 5, "01:02.03"},     {0, 4, "02.03"},        {0, 3, "2.03"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "P=" << row.precision << " D=" << row.digits);
    EXPECT_EQ(FormatTime(3723456, {row.precision, row.digits}), row.expected);
  }
}

TEST(FormatTime, RoundingAndWrapping) {
  EXPECT_EQ(FormatTime(59950, {1, 9}), "00:01.00,0");  // tenths round up into the seconds
  EXPECT_EQ(FormatTime(59949, {1, 9}), "00:00.59,9");
  EXPECT_EQ(FormatTime(59999, {2, 9}), "00:00.59,99");       // hundredths truncate
  EXPECT_EQ(FormatTime(360000000, {3, 9}), "00:00.00,000");  // hours wrap at 100
  // The largest int32_t is 596 h 31 min 23.647 s, and 596 modulo 100 leaves 96.
  EXPECT_EQ(FormatTime(2147483647, {3, 9}), "96:31.23,647");
}

// Hours, minutes and seconds are read at offsets 0, 3 and 6, the fraction at offset 9. The
// fraction has as many digits as the precision and is scaled to milliseconds, so 50 at precision 2
// and 5 at precision 1 both add 500.
TEST(ParseTime, ReadsFixedPositions) {
  EXPECT_EQ(ParseTime("00:01.00,000", {3, 9}), 60000);
  EXPECT_EQ(ParseTime("01:02.03,456", {3, 9}), 3723456);
  EXPECT_EQ(ParseTime("00:01.00,50", {2, 9}), 60500);
  EXPECT_EQ(ParseTime("00:01.00,5", {1, 9}), 60500);
  EXPECT_EQ(ParseTime("00:01.00,999", {0, 9}), 60000);  // nothing after position 9 at P=0
}

TEST(ParseTime, UnreadableFieldsAddNothing) {
  EXPECT_EQ(ParseTime("__:02.03,456", {3, 9}), 123456);
  EXPECT_EQ(ParseTime("01:  .03,456", {3, 9}), 3603456);
  // One bad character discards the whole fraction, so all 456 ms are missing and not just the
  // middle digit.
  EXPECT_EQ(ParseTime("01:02.03,4_6", {3, 9}), 3723000);
  EXPECT_EQ(ParseTime("01:02.03,4", {3, 9}), 3723000);  // fraction too short
  EXPECT_EQ(ParseTime("", {3, 9}), 0);
  EXPECT_EQ(ParseTime("01", {3, 9}), 3600000);
  // A field cut short by the end of the text adds nothing, whichever field it is.
  EXPECT_EQ(ParseTime("1", {3, 9}), 0);
  EXPECT_EQ(ParseTime("01:2", {3, 9}), 3600000);
  EXPECT_EQ(ParseTime("01:02.3", {3, 9}), 3720000);
  EXPECT_EQ(ParseTime("01:02.03,45", {3, 9}), 3723000);
}

// Leading zeros and separators go, but the limit of seven keeps the last seconds digit of a full
// clock text. Ten zeros therefore leave three.
TEST(TrimTime, NeverRemovesMoreThanSeven) {
  EXPECT_EQ(TrimTime("00:00.00,000"), "0,000");
  EXPECT_EQ(TrimTime("00:00.00"), "0");
  EXPECT_EQ(TrimTime("0000000000"), "000");
  EXPECT_EQ(TrimTime(""), "");
}

TEST(TrimEntryTime, TrimsTheClockPartAfterTheEqualsSign) {
  struct Row {
    const char* text;
    int precision;
    const char* expected;
  };
  const Row rows[] = {
      {"LAP 1 = 00:00.05,123", 3, "LAP 1 = 5,123"},
      {"LAP 1 = 00:00.00,000", 3, "LAP 1 = 0,000"},
      {"LAP 1 = 00:01.01,005", 3, "LAP 1 = 1.01,005"},
      {"LAP 1 = 00:00.00", 0, "LAP 1 = 0"},
      {"LAP12 = 01:02.03,45", 2, "LAP12 = 1:02.03,45"},
      {"STOP: = 00:00.10,5", 1, "STOP: = 10,5"},
      {"PAUSE= 00:00.02,000", 3, "PAUSE= 2,000"},
      {"00:00.02,000", 3, "2,000"},  // no "=": trims from the first character
      {"00:00.00,000", 3, "0,000"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(TrimEntryTime(row.text, {row.precision, 9}), row.expected);
  }
}

// Outside the range the result is an empty optional, which a caller can tell apart from an empty
// text.
TEST(ZeroText, OnlyForPrecisionsZeroToThree) {
  EXPECT_EQ(ZeroText(0), "0");
  EXPECT_EQ(ZeroText(1), "0,0");
  EXPECT_EQ(ZeroText(2), "0,00");
  EXPECT_EQ(ZeroText(3), "0,000");
  EXPECT_FALSE(ZeroText(4).has_value());
  EXPECT_FALSE(ZeroText(-1).has_value());
}

}  // namespace
}  // namespace kronvik
