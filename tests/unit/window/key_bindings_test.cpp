#include "core/window/key_bindings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/window/window_look.h"

namespace kronvik {
namespace {

using enum HiddenCommand;

class NoOutputs : public LookOutputs {
 public:
  void SetMainTranslucent(bool) override {}
  void SetPanelTranslucent(bool) override {}
  void SetPanelButtonsVisible(bool) override {}
  void SetPauseVisible(bool) override {}
};

struct KeyRow {
  ShortcutCode key;
  std::optional<HiddenCommand> active, inactive, protocol_active;
};

// What each key runs with the main window active, with another window of the program
// active, and with the protocol window active.
TEST(HiddenCommandMenu, KeysRunTheirCommandsByTheMainWindowsState) {
  const std::vector<KeyRow> rows = {
      {kKeyReturn, kSSR, kSSR, kSSR},
      {kKeySpace, kLAP, std::nullopt, std::nullopt},
      {kAlt + kKeySpace, std::nullopt, kLAP, kLAP},
      {'0', kReset, std::nullopt, std::nullopt},
      {kKeyNumpad0, std::nullopt, std::nullopt, std::nullopt},
      {kShift + '0', std::nullopt, std::nullopt, std::nullopt},
      {kCtrl + 'Z', kZoom, kZoom, kZoom},
      {kCtrl + 'M', kMMenu, kMMenu, kMMenu},
      {kCtrl + 'S', kSound, kSound, kSound},
      {kCtrl + 'C', kCFG, kCFG, std::nullopt},
      {kCtrl + 'P', kProtocol, kProtocol, kProtocol},
      {kCtrl + 'N', kNotepad, kNotepad, kNotepad},
      {kCtrl + kKeySpace, kHide, std::nullopt, std::nullopt},
      {kKeyEscape, kCloseCal, kCloseCal, kCloseCal},
      {kKeyF1, kHelp, kHelp, kHelp},
      {kKeyNumLock, kPause, kPause, kPause},
      {kCtrl + 'A', kAbout, kAbout, std::nullopt},
      {kCtrl + kShift + 'A', std::nullopt, std::nullopt, std::nullopt},
      {'Z', std::nullopt, std::nullopt, std::nullopt},
  };
  HiddenCommandMenu menu;
  NoOutputs outputs;
  WindowLook look(menu, outputs);
  menu.AssignStartUpKeys();
  for (const KeyRow& row : rows) EXPECT_EQ(menu.Find(row.key), row.active) << row.key;
  look.FormDeactivate(false);
  for (const KeyRow& row : rows) EXPECT_EQ(menu.Find(row.key), row.inactive) << row.key;
  menu.SetProtocolWindowActive(true);
  for (const KeyRow& row : rows) EXPECT_EQ(menu.Find(row.key), row.protocol_active) << row.key;
  menu.SetProtocolWindowActive(false);
  look.FormActivate();
  for (const KeyRow& row : rows) EXPECT_EQ(menu.Find(row.key), row.active) << row.key;
}

TEST(HiddenCommandMenu, KeysSetAtStartUpAndADisabledLapLeavesSpaceToTheControl) {
  HiddenCommandMenu menu;
  EXPECT_EQ(menu.Find(kKeyReturn), std::nullopt);
  EXPECT_EQ(menu.Key(kZoom), kCtrl + 'Z');
  menu.AssignStartUpKeys();
  EXPECT_EQ(menu.Key(kLAP), kKeySpace);
  EXPECT_EQ(menu.Key(kHide), kCtrl + kKeySpace);
  menu.SetEnabled(kLAP, false);  // no run in progress
  EXPECT_EQ(menu.Find(kKeySpace), std::nullopt);
  EXPECT_EQ(menu.item(kSSR).name, "mSSR");
  EXPECT_EQ(menu.item(kAbout).name, "About2");
}

}  // namespace
}  // namespace kronvik
