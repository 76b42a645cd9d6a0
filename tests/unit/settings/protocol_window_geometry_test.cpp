/*
 * Checks that the protocol window's rectangle is saved and loaded as four integers, left, top,
 * width and height in that order. A load starts from default values, replaces them one at a time
 * and stops at the first bad one. Save and load both report by text, which is empty on success.
 */
#include "core/settings/protocol_window_geometry.h"

#include <gtest/gtest.h>

#include "support/fake_settings_store.h"

namespace kronvik {
namespace {

// Lookup from inside gtest's templates does not reach this unnamed namespace, so the tests apply
// the operator themselves within EXPECT_TRUE.
bool operator==(const ProtocolWindowGeometry& a, const ProtocolWindowGeometry& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

TEST(ProtocolWindowGeometry, FirstRunKeepsTheDefaults) {
  FakeSettingsStore store;
  const LoadedProtocolWindowGeometry loaded = LoadProtocolWindowGeometry(store);
  EXPECT_TRUE(loaded.geometry == (ProtocolWindowGeometry{628, 107, 287, 393}));
  EXPECT_EQ(loaded.error, "");
}

TEST(ProtocolWindowGeometry, SaveWritesFourIntegersInOrderAndLoadReadsThemBack) {
  FakeSettingsStore store;
  EXPECT_EQ(SaveProtocolWindowGeometry(store, {10, 20, 300, 400}), "");
  EXPECT_EQ(store.writes(), (std::vector<std::string>{"LeftP", "TopP", "WidthP", "HeightP"}));
  const LoadedProtocolWindowGeometry loaded = LoadProtocolWindowGeometry(store);
  EXPECT_TRUE(loaded.geometry == (ProtocolWindowGeometry{10, 20, 300, 400}));
  EXPECT_EQ(loaded.error, "");
}

TEST(ProtocolWindowGeometry, FailedValueKeepsTheOnesBeforeIt) {
  FakeSettingsStore store;
  store.Set("LeftP", 10);
  store.Set("TopP", 20);
  store.Set("WidthP", std::string("300"));
  store.Set("HeightP", 400);
  const LoadedProtocolWindowGeometry loaded = LoadProtocolWindowGeometry(store);
  // WidthP holds text, so the load stops there: 10 and 20 are taken, the width stays 287, and the
  // good 400 behind it is not used.
  EXPECT_TRUE(loaded.geometry == (ProtocolWindowGeometry{10, 20, 287, 393}));
  EXPECT_EQ(loaded.error, "Invalid data type for 'WidthP'");

  store.FailWriteOf("TopP");
  EXPECT_EQ(SaveProtocolWindowGeometry(store, {}), "Failed to set data for 'TopP'");
  // The failed TopP counts as a write, and WidthP is not tried after it.
  EXPECT_EQ(store.writes().size(), 2u);

  FakeSettingsStore unmade;
  unmade.set_creatable(false);
  EXPECT_EQ(SaveProtocolWindowGeometry(unmade, {}), "Failed to set data for 'LeftP'");
}

}  // namespace
}  // namespace kronvik
