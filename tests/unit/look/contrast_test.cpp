#include "core/look/contrast.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kDarkGrey = 0x202022;

TEST(Contrast, RatiosRunFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlue, kBlue), 1.0);
  EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), ContrastRatio(kBlack, kWhite));
  // White on yellow, the unreadable RESET of a dark palette.
  EXPECT_NEAR(ContrastRatio(kWhite, 0x00FFFF), 1.07, 0.01);
}

TEST(Contrast, ReadableInkKeepsAReadableColourAndLightensOrDarkensAnother) {
  struct Case {
    uint32_t ink, ground;
    bool kept;
  };
  for (const Case& c : {Case{kBlue, 0xEFEFEF, true}, Case{kBlue, kDarkGrey, false},
                        Case{0xD38609, kDarkGrey, false}, Case{0x00FFFF, kWhite, false},
                        Case{kBlack, kBlack, false}}) {
    const uint32_t ink = ReadableInk(c.ink, c.ground, kReadableTextContrast);
    EXPECT_GE(ContrastRatio(ink, c.ground), kReadableTextContrast) << std::hex << c.ink;
    EXPECT_EQ(ink == c.ink, c.kept) << std::hex << c.ink;
  }
  // Blue on dark grey turns lighter, keeping its hue: blue stays its largest part.
  const uint32_t lighter = ReadableInk(kBlue, kDarkGrey, kReadableTextContrast);
  EXPECT_GT(lighter & 0xFF, 0u);
  EXPECT_GT(lighter >> 16, lighter & 0xFF);
}

}  // namespace
}  // namespace kronvik
