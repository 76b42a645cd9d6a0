#include "core/keys/key_bindings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kronvik {
namespace {

using enum Command;

// No key of the table is hidden behind another one where it acts: each reaches its own command.
TEST(KeyBindings, EveryKeyOfTheTableReachesItsCommand) {
  KeyBindings keys;
  keys.AssignStartUpKeys();
  for (const KeyRow& row : KeyTable()) {
    EXPECT_EQ(keys.Find(row.key, row.scope), row.command) << row.key;
    if (row.second_key != 0) {
      EXPECT_EQ(keys.Find(row.second_key, row.scope), row.command);
    }
  }
}

struct KeyCase {
  ShortcutCode key;
  std::optional<Command> active, inactive, protocol_active;
};

// What the keys the user meets most run with the main window active, with another window of
// the program active, and with the protocol window active.
TEST(KeyBindings, KeysFollowTheActiveWindow) {
  const std::vector<KeyCase> rows = {
      {kKeyReturn, kStartStopReset, kStartStopReset, kStartStopReset},
      {kKeySpace, kLap, std::nullopt, std::nullopt},
      {kAlt + kKeySpace, std::nullopt, kLap, kLap},
      {kKeyF8, kLap, kLap, kLap},
      {'0', kForcedReset, std::nullopt, std::nullopt},
      {kKeyNumpad0, std::nullopt, std::nullopt, std::nullopt},
      {kCtrl + 'C', kSettings, kSettings, std::nullopt},
      {kCtrl + kKeySpace, kMinimize, std::nullopt, std::nullopt},
      {kKeyNumLock, kTakeNumLock, kTakeNumLock, kTakeNumLock},
      {kCtrl + 'A', kAbout, kAbout, std::nullopt},
      {kCtrl + kShift + 'A', std::nullopt, std::nullopt, std::nullopt},
  };
  KeyBindings keys;
  keys.AssignStartUpKeys();
  for (const KeyCase& row : rows) EXPECT_EQ(keys.Find(row.key), row.active) << row.key;
  keys.SetMainWindowActive(false);
  for (const KeyCase& row : rows) EXPECT_EQ(keys.Find(row.key), row.inactive) << row.key;
  keys.SetProtocolWindowActive(true);
  for (const KeyCase& row : rows) EXPECT_EQ(keys.Find(row.key), row.protocol_active) << row.key;
  keys.SetProtocolWindowActive(false);
  keys.SetMainWindowActive(true);
  for (const KeyCase& row : rows) EXPECT_EQ(keys.Find(row.key), row.active) << row.key;
}

TEST(KeyBindings, KeysSetAtStartUpAndADisabledLapLeavesSpaceToTheControl) {
  KeyBindings keys;
  EXPECT_EQ(keys.Find(kKeyReturn), std::nullopt);
  EXPECT_EQ(keys.Key(kZoom), kCtrl + 'Z');
  keys.AssignStartUpKeys();
  EXPECT_EQ(keys.Key(kLap), kKeySpace);
  EXPECT_EQ(keys.Key(kMinimize), kCtrl + kKeySpace);
  keys.SetEnabled(kLap, false);  // no run in progress
  EXPECT_EQ(keys.Find(kKeySpace), std::nullopt);
  EXPECT_EQ(keys.Find(kCtrl + kShift + kKeyF11, KeyScope::kDesktop), std::nullopt);
}

// The Pause key acts on the run controls only, Esc's release and the find keys in the protocol
// window only, the hot keys on the desktop only.
TEST(KeyBindings, KeysActWhereTheirScopeIs) {
  KeyBindings keys;
  keys.AssignStartUpKeys();
  EXPECT_EQ(keys.Find(kKeyPause), std::nullopt);
  EXPECT_EQ(keys.Find(kKeyPause, KeyScope::kRunControls), kPause);
  EXPECT_EQ(keys.Find(kKeyEscape), kCloseCalendar);
  EXPECT_EQ(keys.Find(kKeyEscape, KeyScope::kProtocolWindowRelease), kCloseProtocolWindow);
  EXPECT_EQ(keys.Find(kCtrl + 'F'), std::nullopt);
  EXPECT_EQ(keys.Find(kCtrl + 'F', KeyScope::kProtocolWindowPress), kFindInProtocol);
  EXPECT_EQ(keys.Find(kKeyF3, KeyScope::kProtocolWindowPress), kFindNext);
  EXPECT_EQ(keys.Find(kShift + kKeyF3, KeyScope::kProtocolWindowPress), kFindPrevious);
  EXPECT_EQ(keys.Find(kCtrl + kShift + kKeyF12), std::nullopt);
  EXPECT_EQ(keys.Find(kCtrl + kShift + kKeyF12, KeyScope::kDesktop), kStartStopReset);
  EXPECT_EQ(keys.Find(kKeyReturn, KeyScope::kDesktop), std::nullopt);
}

}  // namespace
}  // namespace kronvik
