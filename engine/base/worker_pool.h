// A few threads kept for work that splits into independent jobs: a screen's pictures decoded side by side,
// the shares of a blur.
//
// A batch's jobs are taken in index order by the workers; the calling thread waits for them one by one and
// runs a job itself when no worker has taken it yet, so a batch finishes even with no worker at all and the
// caller never sits idle before work that is still queued. Jobs must not throw, and must not use what only
// the calling thread may (GL, warnings).
//   engine::WorkerPool::shared().run(shares, [&](size_t share) { blurShare(share); });
//   auto batch = engine::WorkerPool::shared().start(files.size(), decodeFile);
//   for (size_t i = 0; i < files.size(); ++i) { batch->waitFor(i); upload(i); }
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool final {
 public:
  class Batch;

  // One worker per core beside the calling thread's, at most seven; none on a single core.
  static WorkerPool& shared();

  explicit WorkerPool(unsigned workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  unsigned workers() const { return static_cast<unsigned>(threads_.size()); }

  // Queues job(0) … job(count - 1). The batch waits for its jobs when it is destroyed.
  std::unique_ptr<Batch> start(size_t count, std::function<void(size_t)> job);
  // Runs job(0) … job(count - 1) and returns once all have run.
  void run(size_t count, std::function<void(size_t)> job);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Batch*> batches_;  // those with jobs no one has taken
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

class WorkerPool::Batch final {
 public:
  ~Batch();
  // Returns once job `index` has run: on this thread if no worker had taken it.
  void waitFor(size_t index);
  void waitForAll();

 private:
  friend class WorkerPool;
  enum class State { Queued, Running, Done };

  Batch(WorkerPool& pool, size_t count, std::function<void(size_t)> job);
  // Runs the job taken at `index` with the pool's lock held on entry and on return.
  void runTaken(size_t index, std::unique_lock<std::mutex>& lock);

  WorkerPool& pool_;
  std::function<void(size_t)> job_;
  std::vector<State> states_;
  size_t nextQueued_ = 0;
  std::condition_variable done_;
};

}  // namespace engine
