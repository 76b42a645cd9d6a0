// Error of CountSpeed against a reference of at least 20 seconds, in parts per million: each run
// builds the program's clock as the program does and takes the rate of its fast start and of its
// full background calibration. The reference brackets all the runs with the same
// (counter, monotonic clock, counter) readings over a far longer time.
//   build/tests/bench/kronvik_bench --benchmark_filter=CalibrationError
// Meant to be run as an ordinary user, idle and beside busy loops (scripts/bench.sh does both).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "core/clock/clock_bracket.h"
#include "core/clock/posix_timer_platform.h"
#include "core/clock/precision_clock.h"
#include "percentile.h"

namespace kronvik {
namespace {

using bench::Percentile;

constexpr int kReferenceTriples = 200;
constexpr int64_t kReferenceNs = 20000000000;

double WorstAbs(const std::vector<double>& values) {
  double worst = 0;
  for (const double value : values) worst = std::max(worst, std::abs(value));
  return worst;
}

void BM_CalibrationError(benchmark::State& state) {
  PosixTimerPlatform platform;
  const ClockReader tsc = platform.TscReader();
  const ClockReader monotonic = platform.PerformanceCounterReader();
  const ClockBracket begin = ReadTightestBracket(tsc, monotonic, kReferenceTriples);
  std::vector<double> quick;
  std::vector<double> full;
  bool uses_tsc = true;
  for (auto _ : state) {
    PrecisionClock timer;
    uses_tsc = timer.UsesTsc();
    quick.push_back(timer.CountSpeed());
    if (!timer.WaitForCalibration(std::chrono::seconds(10))) state.SkipWithError("no calibration");
    full.push_back(timer.CountSpeed());
  }
  if (!uses_tsc) {
    state.SkipWithError("the timestamp counter is not the clock: nothing is calibrated");
    return;
  }
  while (monotonic() - begin.reference < kReferenceNs)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const ClockBracket end = ReadTightestBracket(tsc, monotonic, kReferenceTriples);
  const double reference = CountSpeedBetween(begin, end, 1000.0);
  auto ppm = [reference](std::vector<double> speeds) {
    for (double& speed : speeds) speed = (speed - reference) / reference * 1e6;
    return speeds;
  };
  const std::vector<double> quick_ppm = ppm(quick);
  const std::vector<double> full_ppm = ppm(full);
  state.counters["reference_MHz"] = reference;
  state.counters["full_median_ppm"] = Percentile(full_ppm, 0.5);
  state.counters["full_worst_ppm"] = WorstAbs(full_ppm);
  state.counters["quick_median_ppm"] = Percentile(quick_ppm, 0.5);
  state.counters["quick_worst_ppm"] = WorstAbs(quick_ppm);
}
BENCHMARK(BM_CalibrationError)->Iterations(15)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kronvik
