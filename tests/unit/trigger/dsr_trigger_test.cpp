/*
 * Feeds modem status words to DsrTrigger and checks which stopwatch actions follow under each
 * algorithm. The trigger acts through the TriggerTarget interface, here a small state machine that
 * logs the calls and counts split entries. A table row gives the starting state, the words and the
 * expected log, final state and entry count. The expected order of calls matters as much as the
 * result, since the log is compared as one string.
 */
#include "core/trigger/dsr_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kronvik {
namespace {

// The stopwatch's state transitions and the split list, reduced to what the trigger
// reads. Each call the trigger makes is logged by name.
class FakeRunControl : public TriggerTarget {
 public:
  RunState State() const override { return m_state; }
  // Changes nothing but the state. When a run in progress is set back to READY and started again,
  // its start entry stays, which gives the 2 entries of the restart row.
  void SetState(RunState state) override {
    Log(state == RunState::kReady ? "set-ready" : "set-other");
    m_state = state;
  }
  bool LapEnabled() const override { return m_lap_enabled; }
  void DisableLap() override {
    Log("disable-lap");
    m_lap_enabled = false;
  }
  int LapLimit() const override { return lap_limit; }
  int SplitEntryCount() const override { return m_entries; }
  void HideAndClearSplitList() override {
    Log("hide");
    m_entries = 0;
  }
  // One button for three actions, chosen by the state: READY starts, RUNNING stops, anything else
  // resets. Entries survive a stop and are cleared by a reset.
  void InvokeStartStopReset() override {
    if (m_state == RunState::kReady) {
      Log("start");
      ++m_entries;
      m_paused = false;
      m_state = RunState::kRunning;
    } else if (m_state == RunState::kRunning) {
      Log("stop");
      m_entries += m_paused ? 2 : 1;  // stop-pause entry, then STOP
      // A countdown returns straight to READY and keeps its entries. From one start entry, stop
      // makes 2 and the restart 3, as the countdown row expects.
      m_state = countdown ? RunState::kReady : RunState::kStopped;
    } else {
      Log("reset");
      m_entries = 0;
      m_state = RunState::kReady;
    }
    // Lap is available exactly while running; this also enables it again after DisableLap once a
    // new run starts.
    m_lap_enabled = m_state == RunState::kRunning;
  }
  void InvokeLap() override {
    // A refused lap leaves no trace in the log, so a logged "lap" means an entry was added.
    if (!m_lap_enabled) return;
    Log("lap");
    ++m_entries;
  }
  // The state stays RUNNING during a pause and only Lap is disabled, which is how the trigger can
  // see a pause. Nothing is logged, as this is a test's setup step.
  void Pause() {
    m_paused = true;
    m_lap_enabled = false;
  }

  std::string log;
  int lap_limit = 0;
  bool countdown = false;

 private:
  void Log(const std::string& call) { log += (log.empty() ? "" : " ") + call; }

  RunState m_state = RunState::kReady;
  int m_entries = 0;
  bool m_lap_enabled = false;
  bool m_paused = false;
};

// The state a row starts from; kPaused has no RunState of its own.
enum class From { kReady, kRunning, kPaused, kStopped };

constexpr uint32_t kOn = kMsDsrOn;
constexpr uint32_t kOff = 0;

// The words are delivered in order to a new trigger. The log joins the call names with single
// spaces and is empty if no call is expected.
struct Row {
  const char* name;
  int algorithm;
  From from;
  bool countdown;
  int lap_limit;
  std::vector<uint32_t> words;
  const char* log;
  int state;  // 0 READY, 1 RUNNING, 2 STOPPED
  int entries;
};

TEST(DsrTrigger, EdgesDriveTheRunControl) {
  // Example for algorithm 4 with a lap limit of 3: the first on edge starts (1 entry), the next
  // two record laps (2 and 3 entries), the fourth finds the limit reached and disables Lap, and
  // the off edge after it stops (4 entries). The off edges before that do nothing because Lap was
  // still enabled. In the rows with an extra bit such as 0x10, DSR stays on but the word differs,
  // so it counts as another on edge.
  const Row rows[] = {
      {"0: on edges start, stop, reset; off edges nothing",
       0,
       From::kReady,
       false,
       0,
       {kOn, kOff, kOn, kOff, kOn, kOff},
       "start stop reset",
       0,
       0},
      {"1: off edges step, on edges nothing; the first event counts",
       1,
       From::kReady,
       false,
       0,
       {kOff, kOn, kOff, kOn, kOff},
       "start stop reset",
       0,
       0},
      {"equal word ignored", 0, From::kReady, false, 0, {kOn, kOn, kOn}, "start", 1, 1},
      {"whole word compared: CTS change with DSR still on",
       0,
       From::kReady,
       false,
       0,
       {kOn, kOn | 0x10},
       "start stop",
       2,
       2},
      {"a change that merged back to the old word",
       0,
       From::kReady,
       false,
       0,
       {kOn | 0x80, kOn | 0x80},
       "start",
       1,
       1},
      {"out-of-range algorithm acts as 0", 7, From::kReady, false, 0, {kOn}, "start", 1, 1},

      {"2: on edge starts from READY", 2, From::kReady, false, 0, {kOn}, "set-ready start", 1, 1},
      {"2: on edge restarts a run in progress",
       2,
       From::kRunning,
       false,
       0,
       {kOn},
       "set-ready start",
       1,
       2},
      {"2: on edge after a stop hides and empties the list first",
       2,
       From::kStopped,
       false,
       0,
       {kOn},
       "hide set-ready start",
       1,
       1},
      {"2: off edge stops", 2, From::kRunning, false, 0, {kOff}, "stop", 2, 2},
      {"2: off edge stops a paused run", 2, From::kPaused, false, 0, {kOff}, "stop", 2, 3},
      {"2: off edge in READY does nothing", 2, From::kReady, false, 0, {kOff}, "", 0, 0},
      {"2: off edge in STOPPED does nothing", 2, From::kStopped, false, 0, {kOff}, "", 2, 2},
      {"2: countdown stop holds, then starts again",
       2,
       From::kRunning,
       true,
       0,
       {kOff},
       "stop start",
       1,
       3},
      {"2: whole cycle",
       2,
       From::kReady,
       false,
       0,
       {kOn, kOff, kOn, kOff},
       "set-ready start stop hide set-ready start stop",
       2,
       2},

      {"3: off edge starts", 3, From::kReady, false, 0, {kOff}, "set-ready start", 1, 1},
      {"3: on edge stops", 3, From::kRunning, false, 0, {kOn}, "stop", 2, 2},
      {"3: on edge in READY does nothing", 3, From::kReady, false, 0, {kOn}, "", 0, 0},
      {"3: on edge in STOPPED does nothing", 3, From::kStopped, false, 0, {kOn}, "", 2, 2},
      {"3: off edge after a stop hides and empties the list",
       3,
       From::kStopped,
       false,
       0,
       {kOff},
       "hide set-ready start",
       1,
       1},

      {"4: lap limit 3: two laps, then disable, then either change stops",
       4,
       From::kReady,
       false,
       3,
       {kOn, kOff, kOn, kOff, kOn, kOff, kOn, kOff},
       "start lap lap disable-lap stop",
       2,
       4},
      {"4: after the limit an on edge stops too",
       4,
       From::kReady,
       false,
       3,
       {kOn, kOff, kOn, kOff, kOn, kOff, kOn, kOn | 0x10},
       "start lap lap disable-lap stop",
       2,
       4},
      {"4: no limit records laps on every on edge",
       4,
       From::kReady,
       false,
       0,
       {kOn, kOff, kOn, kOff, kOn, kOff, kOn},
       "start lap lap lap",
       1,
       4},
      {"4: off edge while Lap is enabled does nothing",
       4,
       From::kRunning,
       false,
       0,
       {kOff},
       "",
       1,
       1},
      {"4: in STOPPED either change resets, the next starts",
       4,
       From::kStopped,
       false,
       0,
       {kOff, kOn},
       "reset start",
       1,
       1},
      {"4: during a pause a change stops the run", 4, From::kPaused, false, 0, {kOn}, "stop", 2, 3},
      {"4: READY off edge starts", 4, From::kReady, false, 0, {kOff}, "start", 1, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FakeRunControl run;
    run.countdown = row.countdown;
    run.lap_limit = row.lap_limit;
    // The starting state is reached through the same calls the trigger uses, so the entry counts
    // are realistic: 1 for running or paused, 2 for stopped.
    if (row.from != From::kReady) run.InvokeStartStopReset();
    if (row.from == From::kPaused) run.Pause();
    if (row.from == From::kStopped) run.InvokeStartStopReset();
    // Drops the setup calls from the log; the entries they made remain and are part of the
    // expected count.
    run.log.clear();

    DsrTrigger trigger(run);
    trigger.SetAlgorithm(row.algorithm);
    for (const uint32_t word : row.words) trigger.OnDsrEvent(word);
    EXPECT_EQ(run.log, row.log);
    // Relies on the RunState enumerators having the values 0, 1 and 2 noted at the field.
    EXPECT_EQ(static_cast<int>(run.State()), row.state);
    EXPECT_EQ(run.SplitEntryCount(), row.entries);
  }
}

TEST(DsrTrigger, LastStatusOutlivesAlgorithmChanges) {
  FakeRunControl run;
  DsrTrigger trigger(run);
  // The initial value equals neither kOn nor 0, so the first event counts as a change whichever
  // level it reports.
  EXPECT_EQ(trigger.LastModemStatus(), 0x55555555u);
  trigger.OnDsrEvent(kOn);
  // A reopened port reporting the same level is no new event.
  trigger.SetAlgorithm(2);
  trigger.OnDsrEvent(kOn);
  // Had the second kOn been taken as an edge, algorithm 2 would have added "set-ready start" to
  // the log.
  EXPECT_EQ(run.log, "start");
  EXPECT_EQ(trigger.Algorithm(), 2);
  // An algorithm out of range is stored as 0, so the getter shows the replaced value.
  trigger.SetAlgorithm(-1);
  EXPECT_EQ(trigger.Algorithm(), 0);
}

}  // namespace
}  // namespace kronvik
