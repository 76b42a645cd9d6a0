#include "core/serial/hand_over.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kronvik {
namespace {

TEST(HandOver, EachPostReturnsOnlyAfterItsJobRanOnTheServingThread) {
  constexpr int kPosters = 3;
  constexpr int kJobs = 200;
  std::atomic<int> wakes = 0;
  HandOver handOver([&] { ++wakes; });
  const std::atomic<bool> keep = false;
  const std::thread::id server = std::this_thread::get_id();
  int ran = 0;
  bool running = false;
  bool overlapped = false;
  bool elsewhere = false;
  std::atomic<bool> returnedEarly = false;

  std::vector<std::thread> posters;
  for (int p = 0; p < kPosters; ++p) {
    posters.emplace_back([&] {
      for (int j = 0; j < kJobs; ++j) {
        bool done = false;
        handOver.Post(
            [&] {
              overlapped = overlapped || running;
              running = true;
              elsewhere = elsewhere || std::this_thread::get_id() != server;
              ++ran;
              done = true;
              running = false;
            },
            keep);
        if (!done) returnedEarly = true;
      }
    });
  }
  handOver.ServeUntil([&] { return ran == kPosters * kJobs; });
  for (auto& poster : posters) poster.join();

  EXPECT_FALSE(returnedEarly);
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(elsewhere);
  EXPECT_EQ(wakes, kPosters * kJobs);
  EXPECT_FALSE(handOver.ServePending());
}

TEST(HandOver, FailingJobLetsThePosterGoAndReachesTheServer) {
  HandOver handOver([] {});
  const std::atomic<bool> keep = false;
  std::atomic<bool> returned = false;
  std::thread poster([&] {
    handOver.Post([] { throw std::runtime_error("handler failed"); }, keep);
    returned = true;
    handOver.Notify();
  });
  EXPECT_THROW(handOver.ServeUntil([] { return false; }), std::runtime_error);
  handOver.ServeUntil([&] { return returned.load(); });
  poster.join();
}

TEST(HandOver, ReleaseLetsThePosterGoWhileItsJobRuns) {
  HandOver handOver([] {});
  std::atomic<bool> release = false;
  std::atomic<bool> returned = false;
  std::thread poster([&] {
    handOver.Post(
        [&] {
          release = true;
          handOver.Notify();
          // The poster returns although this job has not finished.
          handOver.ServeUntil([&] { return returned.load(); });
        },
        release);
    returned = true;
    handOver.Notify();
  });
  handOver.ServeUntil([&] { return returned.load(); });
  poster.join();
}

}  // namespace
}  // namespace kronvik
