/*
 * Checks which command a key finds in KeyBindings while the program's windows become active and
 * inactive. One table of keys is looked up in four successive states of the same object: main
 * window active, inactive, inactive with the protocol window active, and active again. Changes of
 * the main window reach the bindings through WindowLook, while the protocol window's state is set
 * on them directly.
 */
#include "core/window/key_bindings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/window/window_look.h"

namespace kronvik {
namespace {

using enum Command;

// Lets WindowLook run without real windows; the tests look only at its effect on the bindings.
class NoOutputs : public WindowLookView {
 public:
  void SetMainTranslucent(bool) override {}
  void SetPanelTranslucent(bool) override {}
  void SetPanelButtonsVisible(bool) override {}
  void SetPauseVisible(bool) override {}
};

// An empty optional means that Find must return no command for the key in that state.
struct KeyRow {
  ShortcutCode key;
  std::optional<Command> active, inactive, protocol_active;
};

// What each key runs with the main window active, with another window of the program
// active, and with the protocol window active.
TEST(KeyBindings, KeysRunTheirCommandsByTheMainWindowsState) {
  const std::vector<KeyRow> rows = {
      {kKeyReturn, kStartStopReset, kStartStopReset, kStartStopReset},
      {kKeySpace, kLap, std::nullopt, std::nullopt},
      {kAlt + kKeySpace, std::nullopt, kLap, kLap},
      {kKeyF8, kLap, kLap, kLap},
      {'0', kForcedReset, std::nullopt, std::nullopt},
      {kKeyNumpad0, std::nullopt, std::nullopt, std::nullopt},
      {kShift + '0', std::nullopt, std::nullopt, std::nullopt},
      {kCtrl + 'Z', kZoom, kZoom, kZoom},
      {kCtrl + 'M', kMenu, kMenu, kMenu},
      {kCtrl + 'S', kSound, kSound, kSound},
      {kCtrl + 'C', kSettings, kSettings, std::nullopt},
      {kCtrl + 'P', kProtocolWindow, kProtocolWindow, kProtocolWindow},
      {kCtrl + 'N', kEditProtocol, kEditProtocol, kEditProtocol},
      {kCtrl + kKeySpace, kMinimize, std::nullopt, std::nullopt},
      {kKeyEscape, kCloseCalendar, kCloseCalendar, kCloseCalendar},
      {kKeyF1, kHelp, kHelp, kHelp},
      {kKeyNumLock, kPause, kPause, kPause},
      {kCtrl + 'A', kAbout, kAbout, std::nullopt},
      {kCtrl + kShift + 'A', std::nullopt, std::nullopt, std::nullopt},
      {'Z', std::nullopt, std::nullopt, std::nullopt},
  };
  KeyBindings menu;
  NoOutputs outputs;
  WindowLook look(menu, outputs);
  menu.AssignStartUpKeys();
  for (const KeyRow& row : rows) EXPECT_EQ(menu.Find(row.key), row.active) << row.key;
  look.OnWindowDeactivated(false);
  for (const KeyRow& row : rows) EXPECT_EQ(menu.Find(row.key), row.inactive) << row.key;
  menu.SetProtocolWindowActive(true);
  for (const KeyRow& row : rows) EXPECT_EQ(menu.Find(row.key), row.protocol_active) << row.key;
  // Both changes are undone on the same objects, so the first column must hold again: Space finds
  // Lap once more and Alt+Space, its key while inactive, finds nothing.
  menu.SetProtocolWindowActive(false);
  look.OnWindowActivated();
  for (const KeyRow& row : rows) EXPECT_EQ(menu.Find(row.key), row.active) << row.key;
}

TEST(KeyBindings, KeysSetAtStartUpAndADisabledLapLeavesSpaceToTheControl) {
  KeyBindings menu;
  EXPECT_EQ(menu.Find(kKeyReturn), std::nullopt);
  // Zoom has its key from construction, whereas Return finds nothing until the start-up keys are
  // assigned.
  EXPECT_EQ(menu.Key(kZoom), kCtrl + 'Z');
  menu.AssignStartUpKeys();
  EXPECT_EQ(menu.Key(kLap), kKeySpace);
  EXPECT_EQ(menu.Key(kMinimize), kCtrl + kKeySpace);
  menu.SetEnabled(kLap, false);  // no run in progress
  EXPECT_EQ(menu.Find(kKeySpace), std::nullopt);
}

}  // namespace
}  // namespace kronvik
