/*
 * Reads time from the timestamp counter when CPUID reports one, otherwise from the performance
 * counter, and keeps the rate in counts per microsecond. Construction detects the counter, selects
 * the reader and calibrates, in that order, since calibration depends on the choice. A periodic
 * worker exists only while the timer is enabled. It is given the reader chosen at that moment,
 * together with the stored accuracy and resolution.
 */
#include "timing/high_res_timer.h"

#include <unistd.h>

#include <utility>

#include "timing/posix_timer_platform.h"

namespace kronvik {
namespace {

constexpr uint32_t kCalibrationMilliseconds = 1000;
// Lets the raised priorities take hold before the first reading.
constexpr uint32_t kSettleMilliseconds = 10;
constexpr double kMicrosecondsPerSecond = 1e6;
constexpr uint32_t kTscFeatureBit = 1u << 4;

}  // namespace

THighResTimer::THighResTimer() : THighResTimer(std::make_unique<PosixTimerPlatform>()) {}

// The delegated constructor already works through the reference, calibration included. Moving the
// pointer afterwards does not move the object, so m_platform stays valid.
THighResTimer::THighResTimer(std::unique_ptr<TimerPlatform> ownedPlatform)
    : THighResTimer(*ownedPlatform) {
  m_ownedPlatform = std::move(ownedPlatform);
}

THighResTimer::THighResTimer(TimerPlatform& platform)
    : m_platform(platform), m_minResolution(platform.MinimumTimerPeriod()) {
  if (DetectTsc()) {
    m_tsc = true;
    m_useTsc = true;
  }
  SelectReader();
  Calibrate(kCalibrationMilliseconds);
}

THighResTimer::~THighResTimer() { SetEnabled(false); }

void THighResTimer::Calibrate(uint32_t milliseconds) {
  // A frequency of 1e9 counts a second gives 1000 per microsecond. For the performance counter
  // this is the final rate; for the timestamp counter it is the yardstick used below.
  m_countSpeed = static_cast<double>(m_platform.PerformanceFrequency()) / kMicrosecondsPerSecond;
  if (!m_useTsc) return;

  const pid_t process = getpid();
  const pid_t thread = gettid();
  // Both are read before either is raised: on the main thread the two ids are equal, and a later
  // read would save the raised values.
  const Scheduling processWas = m_platform.GetScheduling(process);
  const Scheduling threadWas = m_platform.GetScheduling(thread);
  m_platform.SetScheduling(process, ClassScheduling(TThreadClass::tcRealTime));
  m_platform.SetScheduling(thread, PriorityScheduling(TThreadPriority::tpTimeCritical));
  m_platform.Sleep(kSettleMilliseconds);

  const ClockReader tsc = m_platform.TscReader();
  const ClockReader performanceCounter = m_platform.PerformanceCounterReader();
  // Both pairs are read in the same order, so the delay between the two reads largely cancels out
  // in the differences.
  const int64_t t0 = tsc();
  const int64_t q0 = performanceCounter();
  m_platform.Sleep(milliseconds);
  const int64_t t1 = tsc();
  const int64_t q1 = performanceCounter();

  m_platform.SetScheduling(thread, threadWas);
  m_platform.SetScheduling(process, processWas);
  const double elapsedMicroseconds = static_cast<double>(q1 - q0) / m_countSpeed;
  // For example, 3e9 ticks in 1e6 microseconds make 3000 counts per microsecond.
  m_countSpeed = static_cast<double>(t1 - t0) / elapsedMicroseconds;
}

void THighResTimer::SetAccuracy(uint32_t accuracy) {
  m_accuracy = accuracy;
  if (m_thread) m_thread->SetAccuracy(accuracy);
}

void THighResTimer::SetResolution(uint32_t resolution) {
  m_resolution = resolution;
  if (m_thread) m_thread->SetPeriod(resolution);
}

void THighResTimer::SetThreadClass(TThreadClass threadClass) {
  m_threadClass = threadClass;
  if (m_thread) m_platform.SetScheduling(getpid(), ClassScheduling(threadClass));
}

void THighResTimer::SetThreadPriority(TThreadPriority threadPriority) {
  m_threadPriority = threadPriority;
  if (m_thread) m_platform.SetScheduling(m_thread->ThreadId(), PriorityScheduling(threadPriority));
}

void THighResTimer::SetUseTSC(bool useTsc) {
  if (useTsc == m_useTsc) return;
  if (!m_tsc) {
    m_useTsc = false;
  } else if (!Enabled()) {
    m_useTsc = useTsc;
    SelectReader();
  }
  // While the worker runs it keeps its copy of the reader, so the clock stays as it is.
  Calibrate(kCalibrationMilliseconds);
}

void THighResTimer::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  if (!enabled) {
    m_thread.reset();
    return;
  }
  auto thread = std::make_unique<TMMTimerThread>(m_reader, m_platform.CreatePeriodicTimer());
  thread->SetAccuracy(m_accuracy);
  thread->SetPeriod(m_resolution);
  thread->Start();
  m_thread = std::move(thread);
}

int64_t THighResTimer::LatestCount() const { return m_thread ? m_thread->LatestCount() : 0; }

bool THighResTimer::WaitForTick(std::chrono::milliseconds timeout) {
  return m_thread && m_thread->WaitForTick(timeout);
}

bool THighResTimer::DetectTsc() {
  // Leaf 0 returns the highest supported leaf in eax; leaf 1, which holds the feature bits, is
  // asked for only when that is not 0.
  const auto highest = m_platform.Cpuid(0);
  if (!highest || highest->eax == 0) return false;
  const auto features = m_platform.Cpuid(1);
  return features && (features->edx & kTscFeatureBit) != 0;
}

void THighResTimer::SelectReader() {
  m_reader = m_useTsc ? m_platform.TscReader() : m_platform.PerformanceCounterReader();
}

}  // namespace kronvik
