// How far the recorded start and stop times lie from the moment the line changed, with the
// program's own clock (PrecisionClock, the timestamp counter where it is invariant): trigger
// algorithm 0 drives the run control, successive DSR on edges start, stop and reset. The POSIX
// back end runs on the preloaded fake device:
//   LD_PRELOAD=build/tests/preload/libkronvik_fake_serial.so build/tests/bench/kronvik_bench \
//     --benchmark_filter=DsrEdgeToRecordedTime
// Argument 0: the interface thread is idle at each edge; 1: it is busy for 5 ms from just before
// each edge. Run it beside busy loops for the figures under load; the event thread runs ahead of
// ordinary threads only where the system allows it (as root, not as an ordinary user).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/clock/precision_clock.h"
#include "core/stopwatch/stopwatch.h"
#include "dsr_bench_rig.h"

namespace kronvik {
namespace {

using bench::DsrDriver;
using bench::DsrLine;
using bench::InterfaceThread;
using bench::MeasureStartsAndStops;
using bench::SkipWithoutPreload;
using bench::TriggeredRun;

constexpr std::chrono::microseconds kBusyInterface{5000};

void BM_DsrEdgeToRecordedTime(benchmark::State& state) {
  const bool busy_interface = state.range(0) != 0;
  if (SkipWithoutPreload(state)) return;
  DsrLine line(true);
  if (!line.Valid()) {
    state.SkipWithError("no device");
    return;
  }
  PrecisionClock timer;
  timer.WaitForCalibration(std::chrono::seconds(5));
  state.SetLabel(std::string(timer.UsesTsc() ? "TSC" : "CLOCK_MONOTONIC") +
                 (busy_interface ? ", interface thread busy 5 ms at each edge" : ""));
  TriggeredRun rig(timer);
  // As the main window's hardware trigger handles DSR.
  InterfaceThread ui(line.TakeDevice(), [&](SerialPort& port) {
    port.SetEvents({SerialEvent::kDsr});
    port.SetDataBits(5);
    port.SetEventClock(CounterReader(timer));
    port.on_dsr = [&](SerialPort& sender) {
      const int command = static_cast<int>(rig.run.State());
      const uint32_t status = sender.ModemStatus();
      rig.target.SetEdgeCount(sender.EventStamp());
      rig.trigger.OnDsrEvent(status);
      const int64_t recorded = command == static_cast<int>(RunState::kReady) ? rig.run.StartCount()
                               : command == static_cast<int>(RunState::kRunning)
                                   ? rig.run.PauseMark()
                                   : 0;
      rig.reports.Publish({.dsr = (status & kMsDsrOn) != 0, .at = recorded, .what = command});
    };
  });
  if (!ui.Opened()) {
    state.SkipWithError("the port did not open");
    return;
  }
  DsrDriver driver(
      line, rig.reports, DsrDriver::kSwitchRest, [&] { return timer.ReadCounter(); },
      [&] {
        if (busy_interface) ui.Occupy(kBusyInterface);
      });
  MeasureStartsAndStops(state, driver, timer.CountSpeed());
}
// 3 000 changes: 1 500 on edges, a third each starting, stopping and resetting.
BENCHMARK(BM_DsrEdgeToRecordedTime)->Arg(0)->Iterations(3000)->UseRealTime();
BENCHMARK(BM_DsrEdgeToRecordedTime)->Arg(1)->Iterations(600)->UseRealTime();

}  // namespace
}  // namespace kronvik
