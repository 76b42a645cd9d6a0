// Latency from a DSR change of the device to the on_dsr handler on an idle interface thread.
// The POSIX back end runs on the preloaded fake device:
//   LD_PRELOAD=build/tests/preload/libkronvik_fake_serial.so build/tests/bench/kronvik_bench \
//     --benchmark_filter=DsrToHandler
// "lost" counts changes no handler saw within DsrDriver::kLostAfter.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "dsr_bench_rig.h"

namespace kronvik {
namespace {

using bench::DsrDriver;
using bench::DsrLine;
using bench::DsrReports;
using bench::InterfaceThread;
using bench::MonotonicNs;
using bench::Percentile;
using bench::SkipWithoutPreload;

void MeasureDsrToHandler(benchmark::State& state, bool posix, std::chrono::microseconds rest) {
  DsrLine line(posix);
  if (!line.Valid()) {
    state.SkipWithError("no device");
    return;
  }
  DsrReports reports;
  InterfaceThread ui(line.TakeDevice(), [&](SerialPort& port) {
    port.SetEvents({SerialEvent::kDsr});
    port.SetDataBits(5);
    port.on_dsr = [&](SerialPort& sender) {
      const int64_t at = MonotonicNs();
      reports.Publish({.dsr = (sender.ModemStatus() & kMsDsrOn) != 0, .at = at});
    };
  });
  if (!ui.Opened()) {
    state.SkipWithError("the port did not open");
    return;
  }
  DsrDriver driver(line, reports, rest);
  std::vector<double> samples;
  for (auto _ : state) {
    if (const auto change = driver.Flip()) {
      samples.push_back(static_cast<double>(change->report.at - change->changed_at) / 1000.0);
    }
  }
  state.counters["p50_us"] = Percentile(samples, 0.50);
  state.counters["p99_us"] = Percentile(samples, 0.99);
  state.counters["lost"] = driver.Lost();
}

// A switch: the line rests between changes.
void BM_DsrToHandler_PosixOnFakeDevice(benchmark::State& state) {
  if (SkipWithoutPreload(state)) return;
  MeasureDsrToHandler(state, true, DsrDriver::kSwitchRest);
}
BENCHMARK(BM_DsrToHandler_PosixOnFakeDevice)->Iterations(20000)->UseRealTime();

void BM_DsrToHandler_TestDevice(benchmark::State& state) {
  MeasureDsrToHandler(state, false, DsrDriver::kSwitchRest);
}
BENCHMARK(BM_DsrToHandler_TestDevice)->Iterations(20000)->UseRealTime();

// Each change as soon as the handler ran: some land while the event thread is still on its way
// back into TIOCMIWAIT, which only reports changes made after it began.
void BM_DsrToHandler_PosixBackToBack(benchmark::State& state) {
  if (SkipWithoutPreload(state)) return;
  MeasureDsrToHandler(state, true, std::chrono::microseconds{0});
}
BENCHMARK(BM_DsrToHandler_PosixBackToBack)->Iterations(20000)->UseRealTime();

}  // namespace
}  // namespace kronvik
