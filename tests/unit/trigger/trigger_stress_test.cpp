// The whole trigger path under load: a device thread toggles DSR 10 000 times while the interface
// thread (the test's main thread) is kept busy, serves the hand-overs, runs the real run control
// through the trigger algorithms and closes and reopens the port in the middle of it all.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/serial/hand_over.h"
#include "core/serial/serial_port.h"
#include "core/trigger/dsr_trigger.h"
#include "core/trigger/stopwatch_trigger_target.h"
#include "stopwatch/stopwatch_rig.h"
#include "support/fake_serial_device.h"

namespace kronvik {
namespace {

using testing_run::kCountsPerMs;
using testing_run::kStamp;
using testing_run::RunRig;

constexpr int kToggles = 10000;
// Every fourth run of this many changes comes without waiting for the handler, so changes merge.
constexpr int kBurst = 16;
// Changes the device makes while the port is closed, each time.
constexpr int kTogglesWhileClosed = 64;
// Far beyond the second or so a run takes, even on a loaded machine.
constexpr std::chrono::seconds kDeadline{90};

// Aborts the program with a message when the scenario has not finished in time: a deadlock fails
// the test instead of hanging it.
class Watchdog {
 public:
  Watchdog(const char* scenario, std::function<std::string()> describe)
      : m_thread([this, scenario, describe = std::move(describe)] {
          std::unique_lock lock(m_mutex);
          if (m_finished.wait_for(lock, kDeadline, [this] { return m_done; })) return;
          std::fprintf(stderr, "%s did not finish within %lld s (deadlock?): %s\n", scenario,
                       static_cast<long long>(kDeadline.count()), describe().c_str());
          std::abort();
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(m_mutex);
      m_done = true;
    }
    m_finished.notify_one();
    m_thread.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex m_mutex;
  std::condition_variable m_finished;
  bool m_done = false;
  std::thread m_thread;
};

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

int Words(const std::string& text) {
  int words = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) ++words;
  }
  return words;
}

// What is wrong with the run control's state, empty when it is consistent. The runs here have
// no pause and no countdown.
std::string RunStateProblem(const RunRig& rig) {
  const Stopwatch& run = rig.run;
  struct Face {
    StartStopCaption caption;
    uint32_t color;
  };
  static constexpr Face kFaces[] = {{StartStopCaption::kStart, StopwatchViewState::kLime},
                                    {StartStopCaption::kStop, StopwatchViewState::kRed},
                                    {StartStopCaption::kReset, StopwatchViewState::kYellow}};
  const RunState state = run.State();
  const int tag = static_cast<int>(state);  // for the messages
  if (run.View().start_stop_caption != kFaces[tag].caption ||
      run.View().start_stop_color != kFaces[tag].color) {
    return "state " + std::to_string(tag) + " shows caption " +
           std::to_string(static_cast<int>(run.View().start_stop_caption));
  }
  const bool running = state == RunState::kRunning && !run.Paused();
  if (run.TimerEnabled() != running || rig.outputs.timer != running) {
    return "timer enabled " + std::to_string(run.TimerEnabled()) + " at state " +
           std::to_string(tag);
  }
  if (run.View().lap_enabled && !running) return "Lap enabled outside a run";

  const std::vector<std::string>& entries = run.View().splits.Entries();
  if (entries.empty() != (state == RunState::kReady)) {
    return std::to_string(entries.size()) + " entries at state " + std::to_string(tag);
  }
  if (run.View().splits.Visible() == entries.empty()) return "split list visibility";
  if (entries.empty()) return {};
  // A stopped run has been written and counted already.
  const int number = run.RunCounter() + (state == RunState::kRunning ? 1 : 0);
  if (entries.front() != "START " + std::to_string(number) + " = " + kStamp) {
    return "first entry " + entries.front() + " for run " + std::to_string(number);
  }
  const size_t laps = entries.size() - (state == RunState::kStopped ? 2 : 1);
  for (size_t lap = 1; lap <= laps; ++lap) {
    if (!StartsWith(entries[lap], "LAP " + std::to_string(lap) + " = ")) {
      return "entry " + entries[lap] + " where lap " + std::to_string(lap) + " belongs";
    }
  }
  const int limit = run.LapLimit();
  if (limit > 0 && static_cast<int>(laps) + 1 > limit) {
    return std::to_string(laps) + " laps beyond the limit " + std::to_string(limit);
  }
  if (state == RunState::kStopped && !StartsWith(entries.back(), "STOP: = ")) {
    return "stopped run ends with " + entries.back();
  }
  return {};
}

// Commands an edge the trigger acts upon must run: under algorithm 0 one per on edge; under
// algorithm 4 one per change while Lap is disabled, else a lap per on edge below the limit.
int ExpectedCommands(int algorithm, bool dsr_on, bool lap_enabled, bool at_limit) {
  if (algorithm == 0) return dsr_on ? 1 : 0;
  if (!lap_enabled) return 1;
  return dsr_on && !at_limit ? 1 : 0;
}

enum class CloseKind {
  kWhileDispatchWaits,  // the event thread waits in the hand-over; Close has to serve it
  kAnyMoment,
  kFromTheHandler,
};

struct Scenario {
  const char* name;
  int algorithm;
  int lap_limit;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class TriggerStress {
 public:
  explicit TriggerStress(const Scenario& scenario) : m_scenario(scenario) {
    auto device = std::make_unique<FakeSerialDevice>();
    m_device = device.get();
    m_port = std::make_unique<SerialPort>(std::move(device), m_hand_over);
    m_trigger.SetAlgorithm(scenario.algorithm);
    m_rig.run.SetLapLimit(scenario.lap_limit);
    m_port->SetEvents({SerialEvent::kDsr});
    m_port->SetDataBits(5);
    m_port->on_dsr = [this](SerialPort& sender) { OnDsrEvent(sender); };
    m_port->on_open = [this](SerialPort&) { Connected(true); };
    m_port->on_close = [this](SerialPort&) { Connected(false); };
  }

  // Runs the scenario; the calling thread is the interface thread.
  void Run() {
    m_port->Open();
    std::thread device([this] { ToggleDsr(); });
    const CloseKind kinds[] = {CloseKind::kWhileDispatchWaits, CloseKind::kAnyMoment,
                               CloseKind::kFromTheHandler};
    int closes = 0;
    for (CloseKind kind : kinds) {
      ++closes;
      ServeBusyUntil([&] { return m_toggled >= closes * kToggles / 4; });
      CloseInTheMiddle(kind);
      // The device goes on changing; those changes are not reported once the port reopens.
      ServeBusyUntil([&] { return m_blocked_while_closed >= closes; });
      m_port->Open();
    }
    ServeBusyUntil([&] { return m_toggled >= kToggles; });
    m_port->Close();
    device.join();
  }

  std::string Progress() const {
    return "toggled " + std::to_string(m_toggled) + " of " + std::to_string(kToggles) +
           ", handled " + std::to_string(m_handled) + ", port " +
           (m_connected ? "open" : "closed") + ", dispatch waiting " +
           std::to_string(m_hand_over.Pending());
  }

  const RunRig& Rig() const { return m_rig; }
  const std::string& FirstProblem() const { return m_problem; }
  int Handled() const { return m_handled; }
  int ActedOnEdges() const { return m_acted_on_edges; }
  int Commands() const { return m_commands; }
  int ExpectedCommandCount() const { return m_expected_commands; }
  int HandledByClose() const { return m_handled_by_close; }
  int BusySteps() const { return m_busy_steps; }
  int Openings() const { return m_openings; }
  int Closings() const { return m_closings; }

 private:
  void OnDsrEvent(SerialPort& sender) {
    if (m_in_handler) Problem("dispatches overlap");
    if (std::this_thread::get_id() != m_interface_thread)
      Problem("handler off the interface thread");
    if (!sender.Connected()) Problem("handler of a closed port");
    m_in_handler = true;
    const Stopwatch& run = m_rig.run;
    const uint32_t status = sender.ModemStatus();
    const bool acted = status != m_trigger.LastModemStatus();
    const bool dsr_on = (status & kMsDsrOn) != 0;
    const bool lap_enabled = run.View().lap_enabled;
    const bool at_limit = run.LapLimit() != 0 && run.SplitCount() >= run.LapLimit();
    const size_t logged = m_rig.outputs.log.size();
    m_trigger.OnDsrEvent(status);
    // Each command plays exactly one sound: start, lap, stop or reset.
    const int commands = Words(m_rig.outputs.log.substr(logged));
    m_commands += commands;
    if (acted) {
      if (dsr_on) ++m_acted_on_edges;
      m_expected_commands += ExpectedCommands(m_scenario.algorithm, dsr_on, lap_enabled, at_limit);
    }
    if (const std::string problem = RunStateProblem(m_rig); !problem.empty()) Problem(problem);
    if (m_close_from_handler) {
      m_close_from_handler = false;
      sender.Close();
    }
    if (m_closing) ++m_handled_by_close;
    m_in_handler = false;
    ++m_handled;
    Bump();
  }

  void Connected(bool connected) {
    ++(connected ? m_openings : m_closings);
    m_connected = connected;
    Bump();
  }

  // Device thread. While the port is open most changes wait until the handler ran for them.
  void ToggleDsr() {
    int while_closed = 0;
    for (int i = 1; i <= kToggles; ++i) {
      const int seen = m_progress;
      m_device->SetModemStatus(i % 2 == 1 ? kMsDsrOn : 0);
      m_toggled = i;
      if (m_connected) {
        while_closed = 0;
        if ((i / kBurst) % 4 != 3) m_progress.wait(seen);
      } else if (++while_closed >= kTogglesWhileClosed) {
        if (while_closed == kTogglesWhileClosed) ++m_blocked_while_closed;
        m_progress.wait(seen);  // until the port reopens
      }
    }
  }

  void CloseInTheMiddle(CloseKind kind) {
    switch (kind) {
      case CloseKind::kWhileDispatchWaits:
        while (!m_hand_over.Pending()) BusyStep();
        m_closing = true;
        m_port->Close();
        m_closing = false;
        break;
      case CloseKind::kAnyMoment:
        m_port->Close();
        break;
      case CloseKind::kFromTheHandler:
        m_close_from_handler = true;
        ServeBusyUntil([this] { return !m_port->Connected(); });
        break;
    }
  }

  // What an event loop does between events: timer ticks and other work.
  void BusyStep() {
    ++m_busy_steps;
    m_rig.clock.now += kCountsPerMs / 4;
    m_rig.run.OnTick();
    if (m_rig.outputs.shown.size() > 1000) m_rig.outputs.shown.clear();
    volatile unsigned work = 0;
    for (unsigned i = 0; i < 500; ++i) work = work + i;
  }

  void ServeBusyUntil(const std::function<bool()>& done) {
    while (!done()) {
      BusyStep();
      // Busy, yet it lets the device and event threads run when they share its core.
      if (!m_hand_over.ServePending()) std::this_thread::yield();
    }
  }

  void Bump() {
    ++m_progress;
    m_progress.notify_all();
  }

  void Problem(const std::string& problem) {
    if (m_problem.empty()) m_problem = problem + " (after " + std::to_string(m_handled) + ")";
  }

  const Scenario m_scenario;
  const std::thread::id m_interface_thread = std::this_thread::get_id();
  RunRig m_rig;
  StopwatchTriggerTarget m_target{m_rig.run};
  DsrTrigger m_trigger{m_target};
  HandOver m_hand_over{[] {}};  // the busy interface thread looks for hand-overs itself
  FakeSerialDevice* m_device = nullptr;
  std::unique_ptr<SerialPort> m_port;

  // Shared with the device thread and the watchdog.
  std::atomic<int> m_toggled = 0;
  std::atomic<int> m_progress = 0;  // bumped by every handler run, opening and closing
  std::atomic<bool> m_connected = false;
  std::atomic<int> m_blocked_while_closed = 0;
  std::atomic<int> m_handled = 0;

  // Interface thread only.
  bool m_in_handler = false;
  bool m_close_from_handler = false;
  bool m_closing = false;
  int m_handled_by_close = 0;
  int m_busy_steps = 0;
  int m_acted_on_edges = 0;
  int m_commands = 0;
  int m_expected_commands = 0;
  int m_openings = 0;
  int m_closings = 0;
  std::string m_problem;
};

class TriggerStressTest : public testing::TestWithParam<Scenario> {};

TEST_P(TriggerStressTest, FinishesWithAConsistentRunState) {
  const Scenario& scenario = GetParam();
  TriggerStress stress(scenario);
  {
    Watchdog watchdog(scenario.name, [&] { return stress.Progress(); });
    stress.Run();
  }

  EXPECT_EQ(stress.FirstProblem(), "");
  EXPECT_EQ(RunStateProblem(stress.Rig()), "");
  EXPECT_EQ(stress.Openings(), 4);
  EXPECT_EQ(stress.Closings(), 4);
  // The dispatch that waited when Close began ran inside Close.
  EXPECT_EQ(stress.HandledByClose(), 1);
  EXPECT_EQ(stress.Commands(), stress.ExpectedCommandCount());
  if (scenario.algorithm == 0) {
    EXPECT_EQ(stress.Commands(), stress.ActedOnEdges());
  }
  // Most changes waited for their handler, so most of them were acted upon.
  EXPECT_GT(stress.ActedOnEdges(), kToggles / 4);

  // Every stop wrote one block: the run's START entry first, its STOP entry last.
  const RunRig& rig = stress.Rig();
  const auto& blocks = rig.protocol.blocks;
  EXPECT_EQ(static_cast<int>(blocks.size()), rig.run.RunCounter());
  EXPECT_GT(blocks.size(), 100u);
  for (size_t run = 0; run < blocks.size(); ++run) {
    const std::vector<std::string>& block = blocks[run];
    ASSERT_GE(block.size(), 2u) << "run " << run + 1;
    EXPECT_EQ(block.front(), "START " + std::to_string(run + 1) + " = " + kStamp);
    EXPECT_TRUE(StartsWith(block.back(), "STOP: = ")) << block.back();
  }
  RecordProperty("handled", stress.Handled());
  RecordProperty("on_edges_acted", stress.ActedOnEdges());
  RecordProperty("busy_steps", stress.BusySteps());
}

INSTANTIATE_TEST_SUITE_P(Algorithms, TriggerStressTest,
                         testing::Values(Scenario{"OnOff", 0, 0}, Scenario{"WithLapLimit3", 4, 3}),
                         [](const testing::TestParamInfo<Scenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kronvik
