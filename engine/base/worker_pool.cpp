// The worker threads and the batches of jobs they share with the calling thread.
#include "engine/base/worker_pool.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr unsigned kMostWorkers = 7;

}  // namespace

WorkerPool& WorkerPool::shared() {
  // hardware_concurrency() may return 0 when the core count is unknown; raising it to 1 first
  // keeps the unsigned subtraction from wrapping round. So 0 or 1 core gives 0 workers, 4 give 3,
  // and 16 give 15, cut to 7.
  static WorkerPool pool(std::min(std::max(std::thread::hardware_concurrency(), 1u) - 1, kMostWorkers));
  return pool;
}

WorkerPool::WorkerPool(unsigned workers) {
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so that a worker between testing its condition and going to sleep cannot
    // miss the notification below.
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::unique_ptr<WorkerPool::Batch> WorkerPool::start(size_t count, std::function<void(size_t)> job) {
  std::unique_ptr<Batch> batch(new Batch(*this, count, std::move(job)));
  // Without workers the batch is not listed at all: its jobs stay Queued until waitFor runs them
  // on the calling thread.
  if (count > 0 && !threads_.empty()) {
    {
      std::lock_guard lock(mutex_);
      batches_.push_back(batch.get());
    }
    queued_.notify_all();
  }
  return batch;
}

void WorkerPool::run(size_t count, std::function<void(size_t)> job) {
  start(count, std::move(job))->waitForAll();
}

void WorkerPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !batches_.empty(); });
    if (stopping_) return;
    Batch& batch = *batches_.front();
    // The caller may have run some of the next jobs itself.
    while (batch.nextQueued_ < batch.states_.size() &&
           batch.states_[batch.nextQueued_] != Batch::State::Queued)
      ++batch.nextQueued_;
    if (batch.nextQueued_ == batch.states_.size()) {
      batches_.pop_front();
      continue;
    }
    batch.runTaken(batch.nextQueued_++, lock);
  }
}

WorkerPool::Batch::Batch(WorkerPool& pool, size_t count, std::function<void(size_t)> job)
    : pool_(pool), job_(std::move(job)), states_(count, State::Queued) {}

WorkerPool::Batch::~Batch() {
  waitForAll();
  std::lock_guard lock(pool_.mutex_);
  // The batch may still be listed when the caller ran its last jobs itself, since workers drop it
  // only on finding it used up at the front. Left there, it would be a dangling pointer.
  std::erase(pool_.batches_, this);
}

void WorkerPool::Batch::runTaken(size_t index, std::unique_lock<std::mutex>& lock) {
  states_[index] = State::Running;
  lock.unlock();
  job_(index);
  lock.lock();
  states_[index] = State::Done;
  // Notified with the lock held: a waiter cannot go on to destroy the batch, and done_ with it,
  // before this call is over.
  done_.notify_all();
}

void WorkerPool::Batch::waitFor(size_t index) {
  std::unique_lock lock(pool_.mutex_);
  if (states_.at(index) == State::Queued)
    runTaken(index, lock);
  else
    done_.wait(lock, [this, index] { return states_[index] == State::Done; });
}

void WorkerPool::Batch::waitForAll() {
  for (size_t i = 0; i < states_.size(); ++i) waitFor(i);
}

}  // namespace engine
