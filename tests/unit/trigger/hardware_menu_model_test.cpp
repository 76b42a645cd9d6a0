/*
 * Checks the hardware menu: which port and algorithm items it lists, which are checked or enabled,
 * and what choosing or restoring one does to the port and the trigger. The expected order at
 * start-up is BuildHardwareMenu, RestoreSettings and then OpenStoredPort, with ExitValues giving
 * what is to be stored at the end. FakePort records the opens and fails for chosen ports. Render
 * turns the menu into one line of text, so a single comparison covers captions, order and marks.
 */
#include "core/trigger/hardware_menu_model.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace kronvik {
namespace {

// SetPort just stores the number; the attempt happens in Open. The attempt is logged before it can
// fail, so opens lists failed ports as well.
class FakePort : public PortSelector {
 public:
  void SetPort(int port) override { m_port = port; }
  void Open() override {
    opens += "COM" + std::to_string(m_port) + " ";
    m_connected = false;  // the old port is closed first
    if (failing.count(m_port) != 0) {
      // Thrown after the old connection was dropped, so a failed open leaves the selector
      // unconnected.
      throw std::runtime_error("Unable to open com port: 2");
    }
    m_connected = true;
  }
  bool Connected() const override { return m_connected; }

  std::set<int> failing;
  std::string opens;

 private:
  int m_port = 1;
  bool m_connected = false;
};

// Only the lap limit matters to the menu.
class LapLimitOnly : public TriggerTarget {
 public:
  RunState State() const override { return RunState::kReady; }
  void SetState(RunState) override {}
  bool LapEnabled() const override { return false; }
  void DisableLap() override {}
  // An unusual value, so that finding it in ExitValues shows where the laps setting came from.
  int LapLimit() const override { return 7; }
  int SplitEntryCount() const override { return 0; }
  void HideAndClearSplitList() override {}
  void InvokeStartStopReset() override {}
  void InvokeLap() override {}
};

// Items as one line: "*" checked, "~" disabled, "-" the separator.
std::string Render(const HardwareMenuModel& menu) {
  std::string text;
  for (const auto& item : menu.Items()) {
    if (!text.empty()) text += ",";
    // A separator is recognized by its radio group, not by its caption. On an item with both marks
    // "*" comes before "~".
    text += item.radio_group == HardwareMenuModel::kSeparatorGroup ? "-" : item.caption;
    if (item.checked) text += "*";
    if (!item.enabled) text += "~";
  }
  return text;
}

struct HardwareMenuTest : ::testing::Test {
  // Takes the set of port numbers that exist; the menu asks about each number through the
  // predicate.
  void Build(std::set<int> present) {
    menu.BuildHardwareMenu([present](int n) { return present.count(n) != 0; });
  }

  // Members are constructed in this order: trigger refers to run, and menu refers to port and
  // trigger.
  FakePort port;
  LapLimitOnly run;
  DsrTrigger trigger{run};
  HardwareMenuModel menu{port, trigger};
};

// Until a port has been opened the algorithm items are disabled, yet the current one still carries
// its check mark.
constexpr const char* kDisabledAlgorithms =
    "-,0   On/Off*~,1   Off/On~,2   On~,3   Off~,4   With LAP~";
constexpr const char* kEnabledAlgorithms = "-,0   On/Off*,1   Off/On,2   On,3   Off,4   With LAP";

// The list ends at the highest port present, and the gaps below it are shown disabled. With only
// port 3 present COM1 and COM2 appear greyed; with none present None is the sole port item.
TEST_F(HardwareMenuTest, ListsPortsUpToTheHighestPresent) {
  const struct {
    std::set<int> present;
    std::string ports;
  } rows[] = {
      {{}, "None*"},
      {{3}, "None*,COM1~,COM2~,COM3"},
      {{1, 16},
       "None*,COM1,COM2~,COM3~,COM4~,COM5~,COM6~,COM7~,COM8~,COM9~,COM10~,COM11~,"
       "COM12~,COM13~,COM14~,COM15~,COM16"},
  };
  for (const auto& row : rows) {
    HardwareMenuModel fresh{port, trigger};
    fresh.BuildHardwareMenu([&](int n) { return row.present.count(n) != 0; });
    EXPECT_EQ(Render(fresh), row.ports + "," + kDisabledAlgorithms);
    for (const auto& item : fresh.Items()) {
      // Skips the separator and the algorithm items, whose values mean something else.
      if (item.radio_group != HardwareMenuModel::kPortGroup) continue;
      EXPECT_EQ(item.caption, item.value == 0 ? "None" : "COM" + std::to_string(item.value));
      // "COMn" is matched against the stored port, so it is never translated.
      EXPECT_EQ(item.translated, item.value == 0);
    }
  }
}

TEST_F(HardwareMenuTest, ChoosingAPortOpensItAndEnablesTheAlgorithms) {
  Build({2, 3});
  menu.ChoosePort(3);
  EXPECT_EQ(port.opens, "COM3 ");
  EXPECT_EQ(menu.SelectedPort(), 3);
  EXPECT_EQ(Render(menu), std::string("None,COM1~,COM2,COM3*,") + kEnabledAlgorithms);

  // None keeps the open port and the algorithm items; only the choice changes.
  menu.ChoosePort(0);
  EXPECT_EQ(port.opens, "COM3 ");
  EXPECT_TRUE(port.Connected());
  EXPECT_EQ(menu.SelectedPort(), 0);
  EXPECT_EQ(Render(menu), std::string("None*,COM1~,COM2,COM3,") + kEnabledAlgorithms);
}

TEST_F(HardwareMenuTest, AFailedOpenLeavesTheChoiceAndTheAlgorithmItems) {
  Build({2, 3});
  port.failing = {2};
  // The inner catch checks the message and throws again, so that EXPECT_THROW can still check the
  // type.
  EXPECT_THROW(
      {
        try {
          menu.ChoosePort(2);
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), "Unable to open com port: 2");
          throw;
        }
      },
      std::runtime_error);
  // The choice stays on the port that failed; it does not fall back to the previous one or to
  // None.
  EXPECT_EQ(menu.SelectedPort(), 2);
  EXPECT_EQ(Render(menu), std::string("None,COM1~,COM2*,COM3,") + kDisabledAlgorithms);

  // Once enabled, a later failure does not disable them.
  menu.ChoosePort(3);
  EXPECT_THROW(menu.ChoosePort(2), std::runtime_error);
  EXPECT_FALSE(port.Connected());
  EXPECT_TRUE(menu.AlgorithmItemsEnabled());
  // The failed port 2, not the port 3 opened before it, is what would be stored.
  EXPECT_EQ(menu.ExitValues().port, 2);
}

// The model accepts a choice while the items are disabled. The trigger gets the new algorithm at
// once, and the check mark moves from 4 to 3.
TEST_F(HardwareMenuTest, ChoosingAnAlgorithmChecksOnlyIt) {
  Build({});
  menu.ChooseAlgorithm(4);
  menu.ChooseAlgorithm(3);
  EXPECT_EQ(trigger.Algorithm(), 3);
  EXPECT_EQ(Render(menu), "None*,-,0   On/Off~,1   Off/On~,2   On~,3   Off*~,4   With LAP~");
}

// Unlike a failed ChoosePort, a failing stored port is swallowed here and the selection returns to
// None. Availability in the menu is not consulted: disabled COM1 and unlisted COM9 are both tried.
// After COM9 opens, SelectedPort is 9 while None keeps the check mark, since no item has that
// number.
TEST_F(HardwareMenuTest, StartUpRestore) {
  const struct {
    const char* name;
    int port;
    int trigger_algorithm;
    std::set<int> failing;
    std::string menu;  // after the stored port was opened
    std::string opens;
    int selected;
    int exit_trigger_algorithm;
  } rows[] = {
      {"stored port opens",
       3,
       2,
       {},
       "None,COM1~,COM2,COM3*,-,0   On/Off,1   Off/On,2   On*,"
       "3   Off,4   With LAP",
       "COM3 ",
       3,
       2},
      {"failing port selects None silently",
       3,
       4,
       {3},
       "None*,COM1~,COM2,COM3,-,0   On/Off~,1   Off/On~,2   On~,3   Off~,4   With LAP*~",
       "COM3 ",
       0,
       4},
      {"a disabled port item is still tried",
       1,
       0,
       {1},
       std::string("None*,COM1~,COM2,COM3,") + kDisabledAlgorithms,
       "COM1 ",
       0,
       0},
      {"port without an item is tried too",
       9,
       0,
       {},
       std::string("None*,COM1~,COM2,COM3,") + kEnabledAlgorithms,
       "COM9 ",
       9,
       0},
      {"port 0 is None",
       0,
       1,
       {},
       "None*,COM1~,COM2,COM3,-,0   On/Off~,1   Off/On*~,2   On~,3   Off~,4   With LAP~",
       "",
       0,
       1},
      {"negative port is None",
       -4,
       0,
       {},
       std::string("None*,COM1~,COM2,COM3,") + kDisabledAlgorithms,
       "",
       0,
       0},
      {"unknown algorithm is 0",
       0,
       9,
       {},
       std::string("None*,COM1~,COM2,COM3,") + kDisabledAlgorithms,
       "",
       0,
       0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FakePort fresh_port;
    fresh_port.failing = row.failing;
    DsrTrigger fresh_trigger{run};
    HardwareMenuModel fresh{fresh_port, fresh_trigger};
    // Ports 2 and 3 exist in each row, which gives the items None, COM1 disabled, COM2 and COM3.
    fresh.BuildHardwareMenu([](int n) { return n == 2 || n == 3; });
    fresh.RestoreSettings(row.port, row.trigger_algorithm);
    EXPECT_NO_THROW(fresh.OpenStoredPort());
    EXPECT_EQ(Render(fresh), row.menu);
    EXPECT_EQ(fresh_port.opens, row.opens);
    EXPECT_EQ(fresh.SelectedPort(), row.selected);
    const HardwareSettings exit = fresh.ExitValues();
    EXPECT_EQ(exit.port, row.selected);
    // The algorithm is kept even if the port failed, and an unknown one such as 9 comes back as 0.
    EXPECT_EQ(exit.trigger_algorithm, row.exit_trigger_algorithm);
    EXPECT_EQ(exit.laps, 7);
  }
}

TEST_F(HardwareMenuTest, RestoreChecksTheStoredPortItemBeforeItOpens) {
  Build({2, 3});
  menu.RestoreSettings(2, 0);
  EXPECT_EQ(Render(menu), std::string("None,COM1~,COM2*,COM3,") + kDisabledAlgorithms);
  // Restoring changes the selection alone; the port is not touched until OpenStoredPort.
  EXPECT_EQ(port.opens, "");
}

}  // namespace
}  // namespace kronvik
