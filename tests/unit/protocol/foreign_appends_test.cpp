#include "core/protocol/foreign_appends.h"

#include <gtest/gtest.h>

#include "core/protocol/content_fingerprint.h"
#include "core/protocol/protocol_writer.h"

namespace kronvik {
namespace {

const std::string kOwnA = RunBlock({"7. 10:00:00  START", "00:01.00,000  STOP"});
const std::string kOwnB = RunBlock({"8. 10:05:00  START", "00:02.00,000  STOP"});
const std::string kOther = RunBlock({"1. 10:02:00  START", "00:09.00,000  STOP"});

struct Case {
  const char* name;
  std::string appended;
  std::vector<std::string> own;
  std::string foreign;
};

TEST(ForeignAppendsTest, KeepsWhatOthersAppendedInTheFilesOrder) {
  const std::vector<Case> cases = {
      {"nothing appended", "", {}, ""},
      {"only our own runs", kOwnA + kOwnB, {kOwnA, kOwnB}, ""},
      {"only another copy's run", kOther, {}, kOther},
      {"another run between ours", kOwnA + kOther + kOwnB, {kOwnA, kOwnB}, kOther},
      {"before and after ours", kOther + kOwnA + "tail", {kOwnA}, kOther + "tail"},
      // A block of ours the file does not hold (the file was cut meanwhile) takes nothing out.
      {"own run missing", kOther, {kOwnA}, kOther},
      // The same text twice: ours is taken once, the other stays.
      {"identical run of another copy", kOwnA + kOwnA, {kOwnA}, kOwnA},
      // Another copy's run like a later one of ours, ahead of ours: ours are found in order.
      {"other run like a later own one", kOwnB + kOwnA + kOwnB, {kOwnA, kOwnB}, kOwnB},
  };
  for (const Case& c : cases) EXPECT_EQ(ForeignAppends(c.appended, c.own), c.foreign) << c.name;
}

TEST(ContentFingerprintTest, DependsOnTheBytesNotOnHowTheyWereCut) {
  ContentFingerprint whole;
  whole.Add("1. START\r\nSTOP\r\n\r\n");
  ContentFingerprint pieces;
  pieces.Add("1. STA");
  pieces.Add("");
  pieces.Add("RT\r\nSTOP\r\n\r\n");
  EXPECT_EQ(whole, pieces);
  ContentFingerprint changed;
  changed.Add("1. START\r\nSTOP\r\n\r\r");
  EXPECT_NE(whole, changed);
  EXPECT_NE(ContentFingerprint(), whole);
}

}  // namespace
}  // namespace kronvik
