#pragma once

// Shared by the benchmarks that time DSR changes of a serial device on their way to the interface
// thread: the line they drive, an idle interface thread owning the port, the driver that changes
// the line and waits for the handler's report, and a run control the trigger drives in quiet
// surroundings.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/ioctl.h>
#include <time.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "../preload/fake_serial_file.h"
#include "core/clock/counter_clock.h"
#include "core/serial/hand_over.h"
#include "core/serial/posix_serial_device.h"
#include "core/serial/serial_port.h"
#include "core/stopwatch/finished_run_sink.h"
#include "core/stopwatch/stopwatch.h"
#include "core/stopwatch/stopwatch_view.h"
#include "core/trigger/dsr_trigger.h"
#include "core/trigger/stopwatch_trigger_target.h"
#include "percentile.h"
#include "support/fake_serial_device.h"

namespace kronvik::bench {

// CLOCK_MONOTONIC in nanoseconds, the clock the program's counter reads.
inline int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// No window around the run control: nothing to show, play or write.
class QuietOutputs : public StopwatchView {
 public:
  void SetTimerEnabled(bool) override {}
  void PlaySound(std::string_view) override {}
  void WarningBeep() override {}
  void ShowWarning() override {}
  void RestoreApplication() override {}
  void FocusStartButton() override {}
  std::string StartStamp() override { return "10:15:00 = Mo. 03.06.2024"; }
  int DrawJitter() override { return 0; }
  void ShowDisplayText(const std::string&) override {}
  void StateChanged() override {}
};

class NoProtocol : public FinishedRunSink {
 public:
  bool AppendRunToProtocol(const std::vector<std::string>&) override { return true; }
};

// The DSR line a benchmark drives: the POSIX back end on the preloaded fake device, or the
// in-process test device.
class DsrLine {
 public:
  static bool Preloaded() { return dlsym(RTLD_DEFAULT, "kronvik_fake_serial_loaded") != nullptr; }

  explicit DsrLine(bool posix) {
    if (!posix) {
      auto device = std::make_unique<FakeSerialDevice>();
      m_test = device.get();
      m_device = std::move(device);
      return;
    }
    char dir[] = "/tmp/kronvik-dsr-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) return;
    m_dir = dir;
    const std::string path = m_dir + "/ttyFAKE";
    FakeSerialFile::Create(path);
    setenv(kFakeSerialVariable, path.c_str(), 1);
    m_file = std::make_unique<FakeSerialFile>(path);
    m_device = std::make_unique<PosixSerialDevice>(PortMap::Parse("COM1=" + path));
  }
  ~DsrLine() {
    m_file.reset();
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
  }
  DsrLine(const DsrLine&) = delete;
  DsrLine& operator=(const DsrLine&) = delete;

  bool Valid() const { return m_test != nullptr || (m_file && m_file->Valid()); }
  // The device for the port; once.
  std::unique_ptr<SerialDevice> TakeDevice() { return std::move(m_device); }
  void Set(bool on) {
    if (m_test) {
      m_test->SetModemStatus(on ? kMsDsrOn : 0);
    } else {
      m_file->SetLines(TIOCM_DSR, on ? TIOCM_DSR : 0);
    }
  }

 private:
  std::string m_dir;
  std::unique_ptr<FakeSerialFile> m_file;
  FakeSerialDevice* m_test = nullptr;
  std::unique_ptr<SerialDevice> m_device;
};

// True, with the benchmark skipped, when the fake device is not preloaded.
inline bool SkipWithoutPreload(benchmark::State& state) {
  if (DsrLine::Preloaded()) return false;
  state.SkipWithError("needs LD_PRELOAD=<build>/tests/preload/libkronvik_fake_serial.so");
  return true;
}

// What a DSR handler tells the benchmark thread.
struct DsrReport {
  int runs = 0;      // handler runs so far
  bool dsr = false;  // DSR as the handler read it
  int64_t at = 0;    // the moment measured, on the driver's clock; 0: none
  int what = -1;     // what the handler did, as the benchmark defines it
};

// Handler reports, published on the interface thread and awaited on the benchmark thread.
class DsrReports {
 public:
  // Interface thread; `report.runs` is filled in.
  void Publish(DsrReport report) {
    {
      std::lock_guard lock(m_mutex);
      report.runs = m_last.runs + 1;
      m_last = report;
    }
    m_changed.notify_all();
  }
  DsrReport Last() const {
    std::lock_guard lock(m_mutex);
    return m_last;
  }
  // The first report after `runs` that read DSR at `dsr`; nullopt when none came in time.
  std::optional<DsrReport> WaitFor(int runs, bool dsr, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, timeout,
                            [&] { return m_last.runs > runs && m_last.dsr == dsr; })) {
      return std::nullopt;
    }
    return m_last;
  }

 private:
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  DsrReport m_last;
};

// A run control on `clock` that trigger algorithm 0 drives, and the reports of its DSR handler.
// Its members belong to the interface thread until that has ended, so declare the rig before
// the InterfaceThread.
struct TriggeredRun {
  explicit TriggeredRun(CounterClock& clock) : run({}, clock, outputs, protocol) {}
  TriggeredRun(const TriggeredRun&) = delete;
  TriggeredRun& operator=(const TriggeredRun&) = delete;

  QuietOutputs outputs;
  NoProtocol protocol;
  Stopwatch run;
  StopwatchTriggerTarget target{run};
  DsrTrigger trigger{target};
  DsrReports reports;
};

// Owns a port on a thread of its own that sleeps until the hand-over wakes it, as the event loop
// does, and serves the hand-overs there.
class InterfaceThread {
 public:
  // `configure` runs on that thread before the port opens: it sets the port's handlers.
  InterfaceThread(std::unique_ptr<SerialDevice> device, std::function<void(SerialPort&)> configure)
      : m_thread([this, device = std::move(device), configure = std::move(configure)]() mutable {
          Run(std::move(device), configure);
        }) {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_opened.has_value(); });
  }
  ~InterfaceThread() {
    {
      std::lock_guard lock(m_mutex);
      m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
  }
  InterfaceThread(const InterfaceThread&) = delete;
  InterfaceThread& operator=(const InterfaceThread&) = delete;

  bool Opened() const {
    std::lock_guard lock(m_mutex);
    return m_opened.value_or(false);
  }

  // Keeps the thread busy for `busy`, as a long paint or handler would; returns once it began.
  void Occupy(std::chrono::microseconds busy) {
    std::unique_lock lock(m_mutex);
    m_busy = busy;
    m_wake.notify_all();
    m_wake.wait(lock, [this] { return m_busy.count() == 0; });
  }

 private:
  void Run(std::unique_ptr<SerialDevice> device,
           const std::function<void(SerialPort&)>& configure) {
    HandOver hand_over([this] {
      {
        std::lock_guard lock(m_mutex);
        m_woken = true;
      }
      m_wake.notify_all();
    });
    SerialPort port(std::move(device), hand_over);
    configure(port);
    bool opened = true;
    try {
      port.Open();
    } catch (const std::exception&) {
      opened = false;
    }
    {
      std::lock_guard lock(m_mutex);
      m_opened = opened;
    }
    m_wake.notify_all();
    while (true) {
      std::chrono::microseconds busy{0};
      {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_woken || m_quit || m_busy.count() > 0; });
        busy = std::exchange(m_busy, std::chrono::microseconds{0});
        if (busy.count() > 0) {
          m_wake.notify_all();
        } else if (!m_woken) {
          break;
        } else {
          m_woken = false;
        }
      }
      if (busy.count() > 0) {
        const auto until = std::chrono::steady_clock::now() + busy;
        while (std::chrono::steady_clock::now() < until) {
        }
        continue;
      }
      hand_over.ServePending();
    }
    port.Close();
  }

  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::optional<bool> m_opened;
  bool m_woken = false;
  bool m_quit = false;
  std::chrono::microseconds m_busy{0};
  std::thread m_thread;
};

// One DSR change as the benchmark thread saw it through.
struct DsrChange {
  bool on = false;
  int64_t changed_at = 0;  // the driver's clock just before the change
  DsrReport report;        // the handler's report on it
};

// Changes the line once the previous change was handled and the line rested for `rest`. A switch
// rests long enough for the event thread to be back in its wait; with no rest the change races
// the thread's return to the wait.
class DsrDriver {
 public:
  // A change no handler reports within this time was lost on its way.
  static constexpr std::chrono::milliseconds kLostAfter{200};
  static constexpr std::chrono::microseconds kSwitchRest{100};

  // `clock` times the changes: MonotonicNs by default. `beforeChange` runs just before each one.
  DsrDriver(DsrLine& line, const DsrReports& reports, std::chrono::microseconds rest,
            std::function<int64_t()> clock = MonotonicNs, std::function<void()> before_change = {})
      : m_line(line),
        m_reports(reports),
        m_rest(rest),
        m_clock(std::move(clock)),
        m_before_change(std::move(before_change)) {}

  // Flips DSR. nullopt when the change was lost: the line is then put back, so the next flip
  // is a change again.
  std::optional<DsrChange> Flip() {
    if (m_rest.count() > 0) std::this_thread::sleep_for(m_rest);
    const int runs = m_reports.Last().runs;
    m_on = !m_on;
    if (m_before_change) m_before_change();
    const int64_t changed_at = m_clock();
    m_line.Set(m_on);
    const std::optional<DsrReport> report = m_reports.WaitFor(runs, m_on, kLostAfter);
    if (!report) {
      ++m_lost;
      m_on = !m_on;
      m_line.Set(m_on);
      return std::nullopt;
    }
    return DsrChange{m_on, changed_at, *report};
  }
  int Lost() const { return m_lost; }

 private:
  DsrLine& m_line;
  const DsrReports& m_reports;
  std::chrono::microseconds m_rest{0};
  std::function<int64_t()> m_clock;
  std::function<void()> m_before_change;
  bool m_on = false;
  int m_lost = 0;
};

// Flips DSR once per iteration. The handler reports on each on edge the count it recorded (`at`)
// and the run state it acted on (`what`): how far the starts and stops lie from their
// changes, in microseconds at `countsPerMicrosecond`, become the benchmark's counters.
inline void MeasureStartsAndStops(benchmark::State& state, DsrDriver& driver,
                                  double counts_per_microsecond) {
  std::vector<double> starts;
  std::vector<double> stops;
  for (auto _ : state) {
    const auto change = driver.Flip();
    if (!change || !change->on || change->report.at == 0) continue;
    const double us =
        static_cast<double>(change->report.at - change->changed_at) / counts_per_microsecond;
    if (change->report.what == static_cast<int>(RunState::kReady)) starts.push_back(us);
    if (change->report.what == static_cast<int>(RunState::kRunning)) stops.push_back(us);
  }
  state.counters["starts"] = static_cast<double>(starts.size());
  state.counters["start_p50_us"] = Percentile(starts, 0.50);
  state.counters["start_p99_us"] = Percentile(starts, 0.99);
  state.counters["stop_p50_us"] = Percentile(stops, 0.50);
  state.counters["stop_p99_us"] = Percentile(stops, 0.99);
  state.counters["lost"] = driver.Lost();
}

}  // namespace kronvik::bench
