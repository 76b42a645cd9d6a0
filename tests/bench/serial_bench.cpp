// Latency from a DSR change of the device to the OnDSR handler on an idle interface thread.
// The POSIX back end runs on the preloaded fake device:
//   LD_PRELOAD=build/tests/preload/libkronvik_fake_serial.so build/tests/bench/kronvik_bench \
//     --benchmark_filter=DsrToHandler

#include <dlfcn.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "../preload/fake_serial_file.h"
#include "hardware/com_port.h"
#include "hardware/hand_over.h"
#include "hardware/posix_serial_device.h"
#include "hardware/test_serial_device.h"

namespace kronvik {
namespace {

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double Percentile(std::vector<double> samples, double fraction) {
  const auto at = samples.begin() + static_cast<long>(fraction * (samples.size() - 1));
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}

// Owns the port on a thread of its own that sleeps until the hand-over wakes it.
class InterfaceThread {
 public:
  explicit InterfaceThread(std::unique_ptr<SerialDevice> device)
      : m_thread([this, device = std::move(device)]() mutable { Run(std::move(device)); }) {
    m_opened.wait(0);
  }
  ~InterfaceThread() {
    {
      std::lock_guard lock(m_mutex);
      m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
  }

  bool Opened() const { return m_opened == 1; }
  int Handled() const { return m_handled; }
  int64_t HandledAt() const { return m_handledAt; }
  void WaitPast(int handled) const {
    while (m_handled == handled) m_handled.wait(handled);
  }

 private:
  void Run(std::unique_ptr<SerialDevice> device) {
    HandOver handOver([this] {
      {
        std::lock_guard lock(m_mutex);
        m_woken = true;
      }
      m_wake.notify_one();
    });
    TComPort port(std::move(device), handOver);
    port.SetEvents({TEvent::evDSR});
    port.SetDataBits(5);
    port.OnDSR = [this](TComPort&) {
      m_handledAt = NowNs();
      ++m_handled;
      m_handled.notify_all();
    };
    try {
      port.Open();
      m_opened = 1;
    } catch (const std::exception&) {
      m_opened = 2;
    }
    m_opened.notify_all();
    while (true) {
      {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_woken || m_quit; });
        if (!m_woken) break;
        m_woken = false;
      }
      handOver.ServePending();
    }
    port.Close();
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_woken = false;
  bool m_quit = false;
  std::atomic<int> m_opened = 0;
  std::atomic<int> m_handled = 0;
  std::atomic<int64_t> m_handledAt = 0;
  std::thread m_thread;
};

void MeasureDsrToHandler(benchmark::State& state, std::unique_ptr<SerialDevice> device,
                         const std::function<void(bool)>& setDsr) {
  InterfaceThread ui(std::move(device));
  if (!ui.Opened()) {
    state.SkipWithError("the port did not open");
    return;
  }
  std::vector<double> samples;
  bool on = false;
  for (auto _ : state) {
    const int handled = ui.Handled();
    on = !on;
    const int64_t start = NowNs();
    setDsr(on);
    ui.WaitPast(handled);
    samples.push_back(static_cast<double>(ui.HandledAt() - start) / 1000.0);
  }
  state.counters["p50_us"] = Percentile(samples, 0.50);
  state.counters["p99_us"] = Percentile(samples, 0.99);
}

void BM_DsrToHandler_PosixOnFakeDevice(benchmark::State& state) {
  if (dlsym(RTLD_DEFAULT, "kronvik_fake_serial_loaded") == nullptr) {
    state.SkipWithError("needs LD_PRELOAD=<build>/tests/preload/libkronvik_fake_serial.so");
    return;
  }
  char dir[] = "/tmp/kronvik-serial-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(dir) + "/ttyFAKE";
  FakeSerialFile::Create(path);
  setenv(kFakeSerialVariable, path.c_str(), 1);
  FakeSerialFile lines(path);
  MeasureDsrToHandler(state, std::make_unique<PosixSerialDevice>(PortMap::Parse("COM1=" + path)),
                      [&](bool on) { lines.SetLines(TIOCM_DSR, on ? TIOCM_DSR : 0); });
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DsrToHandler_PosixOnFakeDevice)->Iterations(20000)->UseRealTime();

void BM_DsrToHandler_TestDevice(benchmark::State& state) {
  auto device = std::make_unique<TestSerialDevice>();
  TestSerialDevice& lines = *device;
  MeasureDsrToHandler(state, std::move(device),
                      [&](bool on) { lines.SetModemStatus(on ? kMsDsrOn : 0); });
}
BENCHMARK(BM_DsrToHandler_TestDevice)->Iterations(20000)->UseRealTime();

}  // namespace
}  // namespace kronvik
