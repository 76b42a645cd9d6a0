/*
 * Exercises handing jobs from other threads to one serving thread, which runs them inside
 * ServeUntil. Post holds its caller until the job has run or thrown, or until the release flag
 * passed with it is set. A thread that changes what a ServeUntil condition reads does so first and
 * calls Notify afterwards, so that the waiting side looks again.
 */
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
  HandOver hand_over([&] { ++wakes; });
  const std::atomic<bool> keep = false;
  const std::thread::id server = std::this_thread::get_id();
  // Not atomic, because the jobs and the ServeUntil condition use these on the serving thread
  // alone; returned_early is written by the posters.
  int ran = 0;
  bool running = false;
  bool overlapped = false;
  bool elsewhere = false;
  std::atomic<bool> returned_early = false;

  std::vector<std::thread> posters;
  for (int p = 0; p < kPosters; ++p) {
    posters.emplace_back([&] {
      for (int j = 0; j < kJobs; ++j) {
        // Lives on the poster's stack and is written by the job, so a Post that returned too soon
        // would leave it false.
        bool done = false;
        hand_over.Post(
            [&] {
              overlapped = overlapped || running;
              running = true;
              elsewhere = elsewhere || std::this_thread::get_id() != server;
              ++ran;
              done = true;
              running = false;
            },
            keep);
        if (!done) returned_early = true;
      }
    });
  }
  hand_over.ServeUntil([&] { return ran == kPosters * kJobs; });
  for (auto& poster : posters) poster.join();

  EXPECT_FALSE(returned_early);
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(elsewhere);
  // One wake for each job, 3 * 200 = 600, and no job left over.
  EXPECT_EQ(wakes, kPosters * kJobs);
  EXPECT_FALSE(hand_over.ServePending());
}

TEST(HandOver, FailingJobLetsThePosterGoAndReachesTheServer) {
  HandOver hand_over([] {});
  const std::atomic<bool> keep = false;
  std::atomic<bool> returned = false;
  std::thread poster([&] {
    hand_over.Post([] { throw std::runtime_error("handler failed"); }, keep);
    returned = true;
    hand_over.Notify();
  });
  // The condition never holds, so only the job's exception can end this call. The poster's Post
  // returns normally.
  EXPECT_THROW(hand_over.ServeUntil([] { return false; }), std::runtime_error);
  hand_over.ServeUntil([&] { return returned.load(); });
  poster.join();
}

TEST(HandOver, ReleaseLetsThePosterGoWhileItsJobRuns) {
  HandOver hand_over([] {});
  std::atomic<bool> release = false;
  std::atomic<bool> returned = false;
  std::thread poster([&] {
    hand_over.Post(
        [&] {
          // Set before Notify, so the poster finds the flag true when it wakes.
          release = true;
          hand_over.Notify();
          // The poster returns although this job has not finished.
          hand_over.ServeUntil([&] { return returned.load(); });
        },
        release);
    returned = true;
    hand_over.Notify();
  });
  hand_over.ServeUntil([&] { return returned.load(); });
  poster.join();
}

}  // namespace
}  // namespace kronvik
