// The worker pool: every job of a batch runs once, whether workers or the waiting thread take it, and a
// batch is never left with jobs running.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/base/worker_pool.h"

namespace engine {
namespace {

TEST(WorkerPoolTest, EveryJobRunsOnceAndIsDoneWhenWaitedFor) {
  struct Case {
    unsigned workers;
    size_t jobs;
  };
  constexpr Case kCases[] = {{0, 5}, {1, 1}, {3, 0}, {3, 200}, {7, 31}};
  for (const Case& c : kCases) {
    WorkerPool pool(c.workers);
    std::vector<std::atomic<int>> runs(c.jobs);
    auto batch = pool.start(c.jobs, [&runs](size_t i) { ++runs[i]; });
    // From the back, as the texture cache waits, so that the caller and the workers meet in the middle.
    for (size_t i = c.jobs; i-- > 0;) {
      batch->waitFor(i);
      EXPECT_EQ(runs[i], 1) << c.workers << " workers, job " << i;
    }
    batch.reset();
    for (size_t i = 0; i < c.jobs; ++i) EXPECT_EQ(runs[i], 1) << c.workers << " workers, job " << i;
  }
}

TEST(WorkerPoolTest, WithoutWorkersTheWaitingThreadRunsTheJobs) {
  WorkerPool pool(0);
  std::vector<std::thread::id> ranOn(3);
  pool.run(ranOn.size(), [&ranOn](size_t i) { ranOn[i] = std::this_thread::get_id(); });
  EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST(WorkerPoolTest, ABatchLetGoWithoutWaitingStillFinishesItsJobsFirst) {
  WorkerPool pool(2);
  std::atomic<int> finished = 0;
  {
    auto batch = pool.start(6, [&finished](size_t) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++finished;
    });
  }
  EXPECT_EQ(finished, 6);
  // The pool takes new work after it.
  pool.run(4, [&finished](size_t) { ++finished; });
  EXPECT_EQ(finished, 10);
}

TEST(WorkerPoolTest, BatchesStartedTogetherAllFinish) {
  WorkerPool pool(3);
  std::atomic<int> total = 0;
  std::vector<std::thread> callers;
  for (int c = 0; c < 4; ++c)
    callers.emplace_back([&pool, &total] { pool.run(50, [&total](size_t) { ++total; }); });
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(total, 200);
}

}  // namespace
}  // namespace engine
