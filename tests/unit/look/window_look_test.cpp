/*
 * Sends WindowLook the focus changes of windows and of the whole program, then checks both places
 * where it acts: the keys and enabled commands in KeyBindings, and the translucency and visibility
 * passed to a WindowLookView. The recording view holds each output as an optional, so a test can
 * tell an output set to false from one that was not touched. A separate test covers the conversion
 * of a translucency percentage to an alpha value.
 */
#include "core/look/window_look.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/look/translucency_alpha.h"

namespace kronvik {
namespace {

// The last value each output was given; empty when it was not touched.
class RecordingOutputs : public WindowLookView {
 public:
  void SetMainTranslucent(bool on) override { main_translucent = on; }
  void SetPanelTranslucent(bool on) override { panel_translucent = on; }
  void SetPanelButtonsVisible(bool on) override { panel_buttons = on; }
  void SetPauseVisible(bool on) override { pause_visible = on; }
  std::optional<bool> main_translucent, panel_translucent, panel_buttons, pause_visible;
};

class WindowLookTest : public testing::Test {
 protected:
  WindowLookTest() { m_menu.AssignStartUpKeys(); }
  KeyBindings m_menu;
  RecordingOutputs m_out;
  // Declared after the menu and the outputs because it works on both: members are built in this
  // order and destroyed in reverse.
  WindowLook m_look{m_menu, m_out};
};

TEST_F(WindowLookTest, AnotherWindowOfTheProgramGivesTheInactiveLookAndActivationUndoesIt) {
  // The argument tells whether the panel is open; with true, as in the next test, the look does
  // not change.
  m_look.OnWindowDeactivated(false);
  EXPECT_FALSE(m_look.ButtonsVisible());
  EXPECT_FALSE(m_look.PauseEnabled());
  EXPECT_EQ(m_menu.Key(Command::kLap), kAlt + kKeySpace);
  EXPECT_FALSE(m_menu.Enabled(Command::kForcedReset));
  EXPECT_FALSE(m_menu.Enabled(Command::kMinimize));
  // An empty optional is unequal to true as well as to false, so this also fails if the output was
  // not touched.
  EXPECT_EQ(m_out.main_translucent, true);
  EXPECT_EQ(m_out.pause_visible, std::nullopt);  // stays where it is, disabled

  m_look.OnWindowActivated();
  EXPECT_TRUE(m_look.ButtonsVisible());
  EXPECT_TRUE(m_look.PauseEnabled());
  EXPECT_EQ(m_menu.Key(Command::kLap), kKeySpace);
  EXPECT_TRUE(m_menu.Enabled(Command::kForcedReset));
  EXPECT_TRUE(m_menu.Enabled(Command::kMinimize));
  EXPECT_EQ(m_out.main_translucent, false);
}

TEST_F(WindowLookTest, OpenPanelKeepsTheLookAndTransparencyOffKeepsTheWindowOpaque) {
  m_look.OnWindowDeactivated(true);
  EXPECT_TRUE(m_look.ButtonsVisible());
  EXPECT_EQ(m_menu.Key(Command::kLap), kKeySpace);
  EXPECT_EQ(m_out.main_translucent, std::nullopt);

  // With transparency off, none of the four calls below may touch the translucency, not even to
  // set it to opaque.
  m_look.SetTransparency(false);
  m_look.OnWindowDeactivated(false);
  m_look.OnAppDeactivated({});
  m_look.OnAppActivated({.main_window_focused = true});
  m_look.OnAppRestored();
  EXPECT_EQ(m_out.main_translucent, std::nullopt);
  // Coming back to the program and restoring it do not enable the pause again; in the test above
  // OnWindowActivated does.
  EXPECT_FALSE(m_look.PauseEnabled());
}

TEST_F(WindowLookTest, SwitchingProgramsHidesAndShowsTheButtonsAndThePause) {
  m_look.OnAppDeactivated({.timer_running = true, .panel_exists = true});
  EXPECT_FALSE(m_look.ButtonsVisible());
  // Leaving the program hides the pause, whereas a change to another of its windows only disables
  // it.
  EXPECT_EQ(m_out.pause_visible, false);
  EXPECT_EQ(m_out.main_translucent, true);
  EXPECT_EQ(m_out.panel_translucent, true);
  EXPECT_EQ(m_out.panel_buttons, false);

  m_look.OnAppActivated({.main_window_focused = true, .timer_running = true, .panel_exists = true});
  EXPECT_TRUE(m_look.ButtonsVisible());
  EXPECT_EQ(m_out.pause_visible, true);
  EXPECT_EQ(m_out.main_translucent, false);
  EXPECT_EQ(m_out.panel_translucent, false);
  EXPECT_EQ(m_out.panel_buttons, true);

  // Back through the shown protocol window: the main window's buttons stay hidden and it
  // stays translucent; with the protocol window hidden they show, the pause only in a run.
  RecordingOutputs fresh;
  // Shares the menu but reports to a recorder of its own, so that values recorded above cannot
  // hide an untouched output.
  WindowLook other(m_menu, fresh);
  other.OnAppActivated({.protocol_window_hidden = false, .timer_running = true});
  EXPECT_FALSE(other.ButtonsVisible());
  EXPECT_EQ(fresh.pause_visible, false);
  EXPECT_EQ(fresh.main_translucent, std::nullopt);
  other.OnAppActivated({.protocol_window_hidden = true, .timer_running = false});
  EXPECT_TRUE(other.ButtonsVisible());
  EXPECT_EQ(fresh.pause_visible, false);
}

TEST_F(WindowLookTest, RestoreMakesTheWindowOpaque) {
  m_look.OnAppRestored();
  EXPECT_EQ(m_out.main_translucent, false);
}

// Alpha falls as the percentage rises: 255 * (100 - 50) / 100 = 127.5 is cut to 127. Percentages
// outside 0 to 100 count as the nearer end, so -5 gives 255 and 170 gives 0. Only 0 with
// auto_opaque set gives no alpha at all.
TEST(TranslucencyAlpha, PercentageToAlphaWithAndWithoutAutoOpaque) {
  struct Row {
    int percentage;
    bool auto_opaque;
    std::optional<int> alpha;
  };
  for (const Row& row :
       {Row{0, true, std::nullopt}, Row{0, false, 255}, Row{50, true, 127}, Row{50, false, 127},
        Row{100, true, 0}, Row{100, false, 0}, Row{-5, false, 255}, Row{170, true, 0}})
    EXPECT_EQ(TranslucencyAlpha(row.percentage, row.auto_opaque), row.alpha) << row.percentage;
}

}  // namespace
}  // namespace kronvik
