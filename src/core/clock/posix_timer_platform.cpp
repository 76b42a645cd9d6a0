/*
 * Answers the timer platform's calls with Linux system services. The clocks are handed out as
 * plain functions with a null context, since they keep no state, and each timer is a new object
 * that the caller owns. Scheduling is read and set per thread as policy, priority and nice value.
 */
#include "core/clock/posix_timer_platform.h"

#include <sched.h>
#include <sys/resource.h>
#include <time.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "core/clock/clock_jump_timer.h"
#include "core/clock/timer_fd_periodic_timer.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
#define KRONVIK_HAS_TSC 1
#endif

namespace kronvik {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1000000000;
constexpr int64_t kNanosecondsPerMillisecond = 1000000;

int64_t ReadTsc(void*) {
#ifdef KRONVIK_HAS_TSC
  return static_cast<int64_t>(__rdtsc());
#else
  return 0;  // never selected: without x86 there is no timestamp counter
#endif
}

int64_t ReadMonotonic(void*) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
}

// CLOCK_BOOTTIME goes on counting during a suspend while CLOCK_MONOTONIC stands still, so the two
// drift apart by the time spent suspended.
int64_t ReadBootTime(void*) {
  timespec now;
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
}

}  // namespace

std::optional<CpuidRegisters> PosixTimerPlatform::Cpuid(uint32_t leaf) {
#ifdef KRONVIK_HAS_TSC
  CpuidRegisters registers;
  // Checks the ID flag on processors that may lack CPUID, and the highest leaf.
  if (__get_cpuid(leaf, &registers.eax, &registers.ebx, &registers.ecx, &registers.edx) == 0)
    return std::nullopt;
  return registers;
#else
  (void)leaf;
  return std::nullopt;
#endif
}

ClockReader PosixTimerPlatform::TscReader() { return {&ReadTsc, nullptr}; }

ClockReader PosixTimerPlatform::PerformanceCounterReader() { return {&ReadMonotonic, nullptr}; }

ClockReader PosixTimerPlatform::BootTimeReader() { return {&ReadBootTime, nullptr}; }

// Has to match the unit of ReadMonotonic, which counts nanoseconds.
int64_t PosixTimerPlatform::PerformanceFrequency() { return kNanosecondsPerSecond; }

uint32_t PosixTimerPlatform::MinimumTimerPeriod() {
  timespec resolution{};
  clock_getres(CLOCK_MONOTONIC, &resolution);
  const int64_t nanoseconds = resolution.tv_sec * kNanosecondsPerSecond + resolution.tv_nsec;
  // Rounds up to whole milliseconds, so the period is never finer than the clock: 1 ns gives 1,
  // 4000001 ns gives 5. A resolution of zero is raised to 1 below.
  const int64_t milliseconds =
      (nanoseconds + kNanosecondsPerMillisecond - 1) / kNanosecondsPerMillisecond;
  return milliseconds < 1 ? 1 : static_cast<uint32_t>(milliseconds);
}

std::unique_ptr<PeriodicTimer> PosixTimerPlatform::CreatePeriodicTimer() {
  return std::make_unique<TimerFdPeriodicTimer>();
}

void PosixTimerPlatform::Sleep(uint32_t milliseconds) {
  // Split because nanosleep rejects a nanosecond part of a full second or more: 1500 ms becomes 1
  // s and 500000000 ns.
  timespec remaining = {static_cast<time_t>(milliseconds / 1000),
                        static_cast<long>(milliseconds % 1000) * kNanosecondsPerMillisecond};
  // A signal makes nanosleep store the unslept time in remaining, so the loop sleeps only the
  // rest. Another error ends it.
  while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
  }
}

bool PosixTimerPlatform::SleepUnlessStopped(uint32_t milliseconds, std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any stopped;
  std::unique_lock lock(mutex);
  // Nothing notifies this local condition; the stop token itself wakes the wait. The predicate
  // stays false, so a spurious wake-up does not cut the sleep short, and only the timeout or a
  // stop request ends it.
  stopped.wait_for(lock, stop, std::chrono::milliseconds(milliseconds), [] { return false; });
  return !stop.stop_requested();
}

std::unique_ptr<PeriodicTimer> PosixTimerPlatform::CreateClockJumpTimer() {
  return std::make_unique<ClockJumpTimer>();
}

Scheduling PosixTimerPlatform::GetScheduling(pid_t thread) {
  Scheduling scheduling;
  const int policy = sched_getscheduler(thread);
  // A failed query leaves the field at its default instead of storing the error value.
  if (policy >= 0) scheduling.policy = policy;
  sched_param parameter{};
  if (sched_getparam(thread, &parameter) == 0) scheduling.priority = parameter.sched_priority;
  // getpriority may return -1 as a valid nice value, so only errno, cleared beforehand, tells a
  // failure from a result.
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
  if (errno == 0) scheduling.nice = nice;
  return scheduling;
}

void PosixTimerPlatform::SetScheduling(pid_t thread, const Scheduling& scheduling) {
  // Linux schedules each thread on its own, so both calls take a thread id.
  const sched_param parameter{scheduling.priority};
  sched_setscheduler(thread, scheduling.policy, &parameter);
  setpriority(PRIO_PROCESS, static_cast<id_t>(thread), scheduling.nice);
}

}  // namespace kronvik
