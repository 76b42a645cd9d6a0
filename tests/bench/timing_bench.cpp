#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/clock/precision_clock.h"
#include "core/time/clock_text.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace kronvik {
namespace {

constexpr int32_t kClockValue = 3723456;
constexpr ClockFormat kFullForm = {3, 9};

// One real timer for all benchmarks: constructing it calibrates for about 20 ms, the rest of
// the calibration goes on in the background.
PrecisionClock& Timer() {
  static PrecisionClock timer;
  return timer;
}

int64_t BareMonotonic() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000 + now.tv_nsec;
}

std::string SnprintfClockText(int32_t ms) {
  char text[16];
  const int length = std::snprintf(text, sizeof text, "%02d:%02d.%02d,%03d", ms / 3600000 % 100,
                                   ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
  return std::string(text, static_cast<size_t>(length));
}

// Times batches of a and b in turn and reports their ratio in ns per call, so both see the same
// machine state.
template <typename A, typename B>
void Ratio(benchmark::State& state, A a, B b) {
  constexpr int kBatch = 1000;
  std::chrono::nanoseconds time_a{0};
  std::chrono::nanoseconds time_b{0};
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(a());
    auto middle = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(b());
    time_a += middle - start;
    time_b += std::chrono::steady_clock::now() - middle;
  }
  const double calls = static_cast<double>(state.iterations()) * kBatch;
  state.counters["a_ns"] = static_cast<double>(time_a.count()) / calls;
  state.counters["b_ns"] = static_cast<double>(time_b.count()) / calls;
  state.counters["a/b"] = static_cast<double>(time_a.count()) / static_cast<double>(time_b.count());
}

void BM_ReadCounter(benchmark::State& state) {
  PrecisionClock& timer = Timer();
  for (auto _ : state) benchmark::DoNotOptimize(timer.ReadCounter());
  state.SetLabel(timer.UsesTsc() ? "TSC" : "CLOCK_MONOTONIC");
}
BENCHMARK(BM_ReadCounter);

// As the run control reads it: through the clock interface.
void BM_ReadCounterThroughCounterClock(benchmark::State& state) {
  CounterClock& clock = Timer();
  benchmark::ClobberMemory();
  for (auto _ : state) benchmark::DoNotOptimize(clock.ReadCounter());
}
BENCHMARK(BM_ReadCounterThroughCounterClock);

#if defined(__x86_64__) || defined(__i386__)
void BM_BareRdtsc(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(__rdtsc());
}
BENCHMARK(BM_BareRdtsc);
#endif

void BM_BareClockGettime(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BareMonotonic());
}
BENCHMARK(BM_BareClockGettime);

// a = ReadCounter, b = the bare read of the clock it selected; the goal is a/b <= 1.5.
void BM_ReadCounterVsBareRead(benchmark::State& state) {
  CounterClock& clock = Timer();
  const auto read_counter = [&] { return clock.ReadCounter(); };
#if defined(__x86_64__) || defined(__i386__)
  if (Timer().UsesTsc()) {
    Ratio(state, read_counter, [] { return __rdtsc(); });
    state.SetLabel("TSC");
    return;
  }
#endif
  Ratio(state, read_counter, BareMonotonic);
  state.SetLabel("CLOCK_MONOTONIC");
}
BENCHMARK(BM_ReadCounterVsBareRead);

void BM_FormatTime(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FormatTime(kClockValue, kFullForm));
}
BENCHMARK(BM_FormatTime);

void BM_SnprintfClockText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SnprintfClockText(kClockValue));
}
BENCHMARK(BM_SnprintfClockText);

// a = FormatTime, b = snprintf of the same text; the goal is a/b <= 1.
void BM_FormatTimeVsSnprintf(benchmark::State& state) {
  Ratio(
      state, [] { return FormatTime(kClockValue, kFullForm); },
      [] { return SnprintfClockText(kClockValue); });
}
BENCHMARK(BM_FormatTimeVsSnprintf);

}  // namespace
}  // namespace kronvik
