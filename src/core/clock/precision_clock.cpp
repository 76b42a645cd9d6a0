/*
 * Picks a counter to read, measures how many of its counts make a microsecond, and keeps both up
 * to date while the program runs. Construction detects the timestamp counter, selects the reader,
 * takes a short measurement and hands its starting bracket to a background thread that measures
 * again over a longer span. The speed is an atomic shared by the owner's thread, that background
 * thread and the suspend-aware counter, which holds a reference to it. The background measurement
 * must end before the reader is changed, since it reads through the same one.
 */
#include "core/clock/precision_clock.h"

#include <unistd.h>

#include <utility>

#include "core/clock/posix_timer_platform.h"

namespace kronvik {
namespace {

constexpr uint32_t kCalibrationMilliseconds = 1000;
// Before the window shows: good to a few parts per million, which the full calibration
// replaces within the first second of a run.
constexpr uint32_t kQuickCalibrationMilliseconds = 20;
// Lets the raised priorities take hold before the first reading.
constexpr uint32_t kSettleMilliseconds = 10;
// Each bracket is some tens of nanoseconds wide: a few dozen cost microseconds.
constexpr int kBracketTriples = 40;
// The counter is checked for a missed suspend at least this often.
constexpr uint32_t kResumeCheckMilliseconds = 60000;
constexpr double kMicrosecondsPerSecond = 1e6;
constexpr uint32_t kTscFeatureBit = 1u << 4;
constexpr uint32_t kPowerManagementLeaf = 0x80000007;
constexpr uint32_t kInvariantTscBit = 1u << 8;

}  // namespace

PrecisionClock::PrecisionClock() : PrecisionClock(std::make_unique<PosixTimerPlatform>()) {}

// The delegated constructor runs on the platform while the argument still owns it. Moving the
// pointer afterwards changes the owner but not the object's address, so m_platform stays valid.
PrecisionClock::PrecisionClock(std::unique_ptr<TimerPlatform> owned_platform)
    : PrecisionClock(*owned_platform) {
  m_owned_platform = std::move(owned_platform);
}

PrecisionClock::PrecisionClock(TimerPlatform& platform)
    : m_platform(platform),
      m_min_resolution(platform.MinimumTimerPeriod()),
      m_counter(platform.BootTimeReader(), platform.PerformanceCounterReader(),
                PerformanceCountsPerMicrosecond(), m_count_speed) {
  if (DetectTsc()) {
    m_tsc = true;
    m_use_tsc = true;
  }
  // The reader must be in place before the first bracket, which reads through it, and before the
  // suspend watch starts checking the counter.
  SelectReader();
  if (m_use_tsc) {
    const ClockBracket begin = ReadBracket();
    m_platform.Sleep(kQuickCalibrationMilliseconds);
    m_count_speed = CountSpeedSince(begin);
    // The thread reuses `begin`, so the quick 20 ms count towards its span: it sleeps another 980
    // ms and measures over about 1000 ms in all.
    m_refinement = std::jthread([this, begin](std::stop_token stop) { Refine(begin, stop); });
  } else {
    m_count_speed = PerformanceCountsPerMicrosecond();
    MarkCalibrated();
  }
  // Started last because its callback runs on another thread: a rebase multiplies the elapsed time
  // by m_count_speed, which is still 0 before the branches above.
  m_suspend_watch = std::make_unique<SuspendWatch>(
      m_platform.CreateClockJumpTimer(), kResumeCheckMilliseconds, [this] { m_counter.Check(); });
}

PrecisionClock::~PrecisionClock() { SetEnabled(false); }

void PrecisionClock::Calibrate(uint32_t milliseconds) {
  // Joined first, so a late background result cannot overwrite the speed set here.
  StopRefinement();
  if (!m_use_tsc) {
    m_count_speed = PerformanceCountsPerMicrosecond();
    MarkCalibrated();
    return;
  }

  const pid_t process = getpid();
  const pid_t thread = gettid();
  // Both settings are read before either is changed. On the main thread the two ids are equal, and
  // a later second read would save the raised priority as the one to restore.
  const Scheduling process_was = m_platform.GetScheduling(process);
  const Scheduling thread_was = m_platform.GetScheduling(thread);
  m_platform.SetScheduling(process, ProcessPriorityScheduling(ProcessPriority::kRealTime));
  m_platform.SetScheduling(thread, ThreadPriorityScheduling(ThreadPriority::kTimeCritical));
  m_platform.Sleep(kSettleMilliseconds);

  const ClockBracket begin = ReadBracket();
  m_platform.Sleep(milliseconds);
  const double count_speed = CountSpeedSince(begin);

  m_platform.SetScheduling(thread, thread_was);
  m_platform.SetScheduling(process, process_was);
  m_count_speed = count_speed;
  MarkCalibrated();
}

bool PrecisionClock::WaitForCalibration(std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_calibration_mutex);
  return m_calibration_done.wait_for(lock, timeout, [this] { return m_calibrated; });
}

void PrecisionClock::SetAccuracy(uint32_t accuracy) {
  m_accuracy = accuracy;
  if (m_thread) m_thread->SetAccuracy(accuracy);
}

void PrecisionClock::SetResolution(uint32_t resolution) {
  m_resolution = resolution;
  if (m_thread) m_thread->SetPeriod(resolution);
}

void PrecisionClock::SetWorkerProcessPriority(ProcessPriority thread_class) {
  m_thread_class = thread_class;
  if (!m_thread) return;
  // Linux schedules each thread on its own: the class reaches the process's main thread and,
  // with the thread's own priority, the worker.
  m_platform.SetScheduling(getpid(), ProcessPriorityScheduling(thread_class));
  ApplyWorkerScheduling();
}

void PrecisionClock::SetWorkerThreadPriority(ThreadPriority thread_priority) {
  m_thread_priority = thread_priority;
  if (m_thread) ApplyWorkerScheduling();
}

void PrecisionClock::SetUseTsc(bool use_tsc) {
  if (use_tsc == m_use_tsc) return;
  if (!m_tsc) {
    m_use_tsc = false;
  } else if (!Enabled()) {
    // The background thread reads m_reader, so it must have ended before SelectReader replaces it.
    StopRefinement();
    m_use_tsc = use_tsc;
    SelectReader();
  }
  // While the worker runs the clock stays as it is.
  Calibrate(kCalibrationMilliseconds);
}

void PrecisionClock::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  if (!enabled) {
    m_thread.reset();
    return;
  }
  auto thread =
      std::make_unique<ClockSamplerThread>(CounterReader(*this), m_platform.CreatePeriodicTimer());
  // Accuracy and period are set before Start, and m_thread is filled only afterwards, so Enabled
  // turns true only once the thread was started.
  thread->SetAccuracy(m_accuracy);
  thread->SetPeriod(m_resolution);
  thread->Start();
  m_thread = std::move(thread);
}

int64_t PrecisionClock::LatestCount() const { return m_thread ? m_thread->LatestCount() : 0; }

bool PrecisionClock::WaitForTick(std::chrono::milliseconds timeout) {
  return m_thread && m_thread->WaitForTick(timeout);
}

bool PrecisionClock::DetectTsc() {
  const auto highest = m_platform.Cpuid(0);
  // Leaf 0 reports the highest basic leaf, so 0 there means that leaf 1 cannot be asked.
  if (!highest || highest->eax == 0) return false;
  const auto features = m_platform.Cpuid(1);
  if (!features || (features->edx & kTscFeatureBit) == 0) return false;
  // A counter that follows the clock frequency or stops in deep idle would time nothing right.
  const auto power = m_platform.Cpuid(kPowerManagementLeaf);
  return power && (power->edx & kInvariantTscBit) != 0;
}

void PrecisionClock::SelectReader() {
  m_reader = m_use_tsc ? m_platform.TscReader() : m_platform.PerformanceCounterReader();
  m_counter.Restart(m_reader);
}

double PrecisionClock::PerformanceCountsPerMicrosecond() {
  return static_cast<double>(m_platform.PerformanceFrequency()) / kMicrosecondsPerSecond;
}

ClockBracket PrecisionClock::ReadBracket() {
  return ReadTightestBracket(m_reader, m_platform.PerformanceCounterReader(), kBracketTriples);
}

double PrecisionClock::CountSpeedSince(const ClockBracket& begin) {
  return CountSpeedBetween(begin, ReadBracket(), PerformanceCountsPerMicrosecond());
}

void PrecisionClock::Refine(ClockBracket begin, std::stop_token stop) {
  // A stop leaves the speed and the calibrated flag as they were.
  if (!m_platform.SleepUnlessStopped(kCalibrationMilliseconds - kQuickCalibrationMilliseconds,
                                     stop))
    return;
  m_count_speed = CountSpeedSince(begin);
  MarkCalibrated();
}

void PrecisionClock::StopRefinement() {
  if (!m_refinement.joinable()) return;
  m_refinement.request_stop();
  m_refinement.join();
}

void PrecisionClock::MarkCalibrated() {
  {
    // Changing the flag under the mutex keeps a waiter from missing the notification between
    // testing it and going to sleep. The flag is never cleared, so later waits return at once,
    // even after another Calibrate.
    std::lock_guard lock(m_calibration_mutex);
    m_calibrated = true;
  }
  m_calibration_done.notify_all();
}

// Needs a running worker: m_thread is dereferenced without a test, so both callers check it first.
void PrecisionClock::ApplyWorkerScheduling() {
  m_platform.SetScheduling(m_thread->ThreadId(),
                           WorkerScheduling(m_thread_class, m_thread_priority));
}

}  // namespace kronvik
