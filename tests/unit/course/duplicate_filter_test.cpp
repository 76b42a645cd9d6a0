/*
 * Checks the filter that lets an event number of a station through once. It remembers more than
 * the highest number, since a late event may fill a gap below it. Accept changes that memory,
 * while Highest, Missing and Seen read it.
 */
#include "core/course/duplicate_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kronvik {
namespace {

TEST(DuplicateFilter, EachStationsNumberPassesOnce) {
  struct Offer {
    EventId id;
    bool accepted;
  };
  // The order counts, as the offers go through a single filter. After 5 has passed, 3 is below the
  // highest number and still new, while 2 was taken earlier and fails.
  const std::vector<Offer> offers = {
      {{"start", 1}, true},  {{"start", 2}, true},
      {{"start", 1}, false},                         // delivered again after a reconnection
      {{"finish", 1}, true},                         // another station's own numbers
      {{"start", 5}, true},                          // ahead of a gap
      {{"start", 5}, false}, {{"start", 3}, true},   // late, into the gap
      {{"start", 3}, false}, {{"start", 0}, false},  // no station gives 0
      {{"start", 4}, true},  {{"start", 2}, false},
  };
  DuplicateFilter filter;
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.id.station + "#" + std::to_string(offer.id.sequence));
    EXPECT_EQ(filter.Accept(offer.id), offer.accepted);
  }
  EXPECT_EQ(filter.Highest("start"), 5u);
  EXPECT_EQ(filter.Highest("finish"), 1u);
  // An unknown station answers 0, which cannot be confused with a real number because 0 is
  // refused.
  EXPECT_EQ(filter.Highest("other"), 0u);
}

TEST(DuplicateFilter, MissingNumbersAreTheGapsBelowTheHighest) {
  DuplicateFilter filter;
  for (const uint64_t sequence : {1, 2, 6, 4}) filter.Accept({"start", sequence});
  EXPECT_EQ(filter.Missing("start"), 2u);  // 3 and 5
  filter.Accept({"start", 3});
  filter.Accept({"start", 5});
  EXPECT_EQ(filter.Missing("start"), 0u);
  EXPECT_TRUE(filter.Seen({"start", 6}));
  // Number 7 is above the highest, so it is unseen without counting as missing.
  EXPECT_FALSE(filter.Seen({"start", 7}));
}

}  // namespace
}  // namespace kronvik
