// Latency from a DSR change of the device to the counter read of the command it triggers: trigger
// algorithm 0 drives the run control on an idle interface thread, and successive on edges start,
// stop and reset. START and STOP read the counter (RESET does not); both are timed against
// CLOCK_MONOTONIC taken just before the change. The POSIX back end runs on the preloaded fake
// device:
//   LD_PRELOAD=build/tests/preload/libkronvik_fake_serial.so build/tests/bench/kronvik_bench \
//     --benchmark_filter=DsrToCounterRead
// Without it the in-process test device stands in, and the label says so.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dsr_bench_rig.h"
#include "hardware/run_trigger_target.h"
#include "hardware/trigger_algorithms.h"
#include "run/run_control.h"

namespace kronvik {
namespace {

using bench::DsrDriver;
using bench::DsrLine;
using bench::DsrReports;
using bench::InterfaceThread;
using bench::MonotonicNs;
using bench::NoProtocol;
using bench::Percentile;
using bench::QuietOutputs;

// The program's counter, CLOCK_MONOTONIC in nanoseconds, remembering its first read of a command.
class StampingClock : public CounterClock {
 public:
  int64_t ReadCounter() override {
    const int64_t now = MonotonicNs();
    if (m_firstRead == 0) m_firstRead = now;
    return now;
  }
  double CountSpeed() const override { return 1000.0; }
  // The first read since the previous call; 0 when there was none.
  int64_t TakeFirstRead() { return std::exchange(m_firstRead, 0); }

 private:
  int64_t m_firstRead = 0;
};

void BM_DsrToCounterRead(benchmark::State& state) {
  const bool posix = DsrLine::Preloaded();
  state.SetLabel(posix ? "POSIX back end on the preloaded fake device"
                       : "TestSerialDevice: LD_PRELOAD not set, the POSIX back end is not timed");
  DsrLine line(posix);
  if (!line.Valid()) {
    state.SkipWithError("no device");
    return;
  }
  StampingClock clock;
  QuietOutputs outputs;
  NoProtocol protocol;
  RunControl run({}, clock, outputs, protocol);
  RunTriggerTarget target(run);
  TriggerAlgorithms trigger(target);  // algorithm 0
  DsrReports reports;
  // Everything above is the interface thread's until it has ended.
  InterfaceThread ui(line.TakeDevice(), [&](TComPort& port) {
    port.SetEvents({TEvent::evDSR});
    port.SetDataBits(5);
    port.OnDSR = [&](TComPort& sender) {
      clock.TakeFirstRead();
      const int command = run.RunStateTag();  // the tag the Start/Stop/Reset command acts on
      const uint32_t status = sender.ModemStatus();
      trigger.ComPortDSR(status);
      reports.Publish(
          {.dsr = (status & kMsDsrOn) != 0, .at = clock.TakeFirstRead(), .what = command});
    };
  });
  if (!ui.Opened()) {
    state.SkipWithError("the port did not open");
    return;
  }
  DsrDriver driver(line, reports, DsrDriver::kSwitchRest);
  std::vector<double> starts;
  std::vector<double> stops;
  for (auto _ : state) {
    const auto change = driver.Flip();
    if (!change || !change->on || change->report.at == 0) continue;
    const double us = static_cast<double>(change->report.at - change->changedAt) / 1000.0;
    if (change->report.what == RunControl::kReady) starts.push_back(us);
    if (change->report.what == RunControl::kRunning) stops.push_back(us);
  }
  state.counters["starts"] = static_cast<double>(starts.size());
  state.counters["start_p50_us"] = Percentile(starts, 0.50);
  state.counters["start_p99_us"] = Percentile(starts, 0.99);
  state.counters["stop_p50_us"] = Percentile(stops, 0.50);
  state.counters["stop_p99_us"] = Percentile(stops, 0.99);
  state.counters["lost"] = driver.Lost();
}
// 12 000 changes: 6 000 on edges, a third each starting, stopping and resetting.
BENCHMARK(BM_DsrToCounterRead)->Iterations(12000)->UseRealTime();

}  // namespace
}  // namespace kronvik
