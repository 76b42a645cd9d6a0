// Latency from a DSR change of the device to the counter read of the command it triggers: trigger
// algorithm 0 drives the run control on an idle interface thread, and successive on edges start,
// stop and reset. START and STOP read the counter (RESET does not); both are timed against
// CLOCK_MONOTONIC taken just before the change. The POSIX back end runs on the preloaded fake
// device:
//   LD_PRELOAD=build/tests/preload/libkronvik_fake_serial.so build/tests/bench/kronvik_bench \
//     --benchmark_filter=DsrToCounterRead
// Without it the in-process test device stands in, and the label says so.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "dsr_bench_rig.h"

namespace kronvik {
namespace {

using bench::DsrDriver;
using bench::DsrLine;
using bench::InterfaceThread;
using bench::MeasureStartsAndStops;
using bench::MonotonicNs;
using bench::TriggeredRun;

// The program's counter, CLOCK_MONOTONIC in nanoseconds, remembering its first read of a command.
class StampingClock : public CounterClock {
 public:
  int64_t ReadCounter() override {
    const int64_t now = MonotonicNs();
    if (m_first_read == 0) m_first_read = now;
    return now;
  }
  double CountSpeed() const override { return 1000.0; }
  // The first read since the previous call; 0 when there was none.
  int64_t TakeFirstRead() { return std::exchange(m_first_read, 0); }

 private:
  int64_t m_first_read = 0;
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
  TriggeredRun rig(clock);
  // Everything above is the interface thread's until it has ended.
  InterfaceThread ui(line.TakeDevice(), [&](SerialPort& port) {
    port.SetEvents({SerialEvent::kDsr});
    port.SetDataBits(5);
    port.on_dsr = [&](SerialPort& sender) {
      clock.TakeFirstRead();
      const int command = static_cast<int>(rig.run.State());  // the state START/STOP/RESET acts on
      const uint32_t status = sender.ModemStatus();
      rig.trigger.OnDsrEvent(status);
      rig.reports.Publish(
          {.dsr = (status & kMsDsrOn) != 0, .at = clock.TakeFirstRead(), .what = command});
    };
  });
  if (!ui.Opened()) {
    state.SkipWithError("the port did not open");
    return;
  }
  DsrDriver driver(line, rig.reports, DsrDriver::kSwitchRest);
  MeasureStartsAndStops(state, driver, clock.CountSpeed());
}
// 12 000 changes: 6 000 on edges, a third each starting, stopping and resetting.
BENCHMARK(BM_DsrToCounterRead)->Iterations(12000)->UseRealTime();

}  // namespace
}  // namespace kronvik
