/*
 * Hands out a run's tasks to threads under one mutex, holding back each leave-one-out tile until
 * the tasks it waits on have completed. Workers loop in Work: Take a task, perform it unlocked,
 * then Complete it, which releases waiting tiles and counts points and pending tasks. Run starts
 * the workers and reports progress from the calling thread until nothing is pending.
 */
#include "estimation/run_schedule.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <thread>

namespace kes {

namespace {

// How often the calling thread reports progress while the workers run: often
// enough for a smooth bar, rarely enough to cost the workers nothing.
constexpr std::chrono::milliseconds kReportInterval{10};

}  // namespace

RunSchedule::RunSchedule(const Shape& shape) : shape_(shape) {
  const int b = shape.stationBlocks;
  waiting_.assign(static_cast<std::size_t>(b) * b, 0);
  for (int K = 0; K < b; ++K) {
    // Tile (K, M) waits once for (K, M - 1) when M > K and once for (K - 1, M) when K > 0: with
    // three blocks, (1, 2) waits for 2 tiles and (1, 1) for 1, namely (0, 1).
    for (int M = K; M < b; ++M) waiting_[K * b + M] = (M > K ? 1 : 0) + (K > 0 ? 1 : 0);
  }
  // Room for every tile, so that the workers never allocate.
  ready_.reserve(static_cast<std::size_t>(b) * (b + 1) / 2);
  if (b > 0) {
    // Tile (0, 0) waits instead for every neighbour task, and is ready at once when there are
    // none.
    waiting_[0] = shape.neighbourTasks;
    if (waiting_[0] == 0) ready_.push_back(0);
  }
  // Every task counts once here: three blocks give 6 tiles.
  pending_ = shape.pointTasks + shape.neighbourTasks + b * (b + 1) / 2;
}

bool RunSchedule::Take(Task& task) {
  const int b = shape_.stationBlocks;
  if (!ready_.empty()) {
    // With std::greater the heap's top is the smallest index K * b + M, so the lowest row block
    // first, then the lowest column.
    std::pop_heap(ready_.begin(), ready_.end(), std::greater<int>());
    const int tile = ready_.back();
    ready_.pop_back();
    task = Task{Kind::Tile, tile / b, tile % b};
    return true;
  }
  if (nextNeighbourTask_ < shape_.neighbourTasks) {
    task = Task{Kind::Neighbours, nextNeighbourTask_++, 0};
    return true;
  }
  if (nextPointTask_ < shape_.pointTasks) {
    task = Task{Kind::Points, nextPointTask_++, 0};
    return true;
  }
  return false;
}

void RunSchedule::Release(int K, int M) {
  const int b = shape_.stationBlocks;
  if (--waiting_[K * b + M] == 0) {
    ready_.push_back(K * b + M);
    std::push_heap(ready_.begin(), ready_.end(), std::greater<int>());
  }
}

void RunSchedule::Complete(const Task& task, int points) {
  const int b = shape_.stationBlocks;
  if (task.kind == Kind::Neighbours) {
    if (b > 0) Release(0, 0);
  } else if (task.kind == Kind::Tile) {
    // A finished tile releases the next tile in its row and the next in its column, matching the
    // waits set in the constructor.
    if (task.b + 1 < b) Release(task.a, task.b + 1);
    if (task.a + 1 <= task.b) Release(task.a + 1, task.b);
  }
  pointsDone_ += points;
  --pending_;
}

void RunSchedule::Work(int worker, const Perform& perform, const RunProgress* progress) {
  std::unique_lock<std::mutex> lock(mutex_);
  int reported = 0;
  while (!stop_ && pending_ > 0) {
    Task task;
    if (!Take(task)) {
      wake_.wait(lock);
      continue;
    }
    // The lock is dropped while the task runs, so that other workers can take and complete tasks
    // meanwhile.
    lock.unlock();
    const int points = perform(worker, task);
    lock.lock();
    const std::size_t readyBefore = ready_.size();
    Complete(task, points);
    if (pending_ == 0) {
      wake_.notify_all();
      finished_.notify_all();
    } else if (ready_.size() > readyBefore) {
      wake_.notify_all();
    }
    // Only the calling thread is given a progress pointer, and the report is made with the lock
    // released.
    if (progress && *progress && pointsDone_ != reported) {
      reported = pointsDone_;
      lock.unlock();
      (*progress)(reported);
      lock.lock();
    }
  }
}

void RunSchedule::Run(int threads, const Perform& perform, const RunProgress& progress) {
  std::vector<std::thread> workers;
  if (threads > 1) {
    workers.reserve(threads);
    try {
      for (int t = 0; t < threads; ++t) workers.emplace_back([this, &perform, t] { Work(t, perform, nullptr); });
    } catch (...) {
      // Fewer threads than asked for (the system refused one, or the memory
      // for its start ran out): the ones that started do the work.
    }
  }
  // With one thread, or when no worker started, the calling thread does every task and reports
  // progress itself.
  if (workers.empty()) {
    Work(0, perform, &progress);
    return;
  }

  std::exception_ptr failure;
  try {
    int reported = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      // This wakes at least every kReportInterval to report; the report made before the break
      // makes the last call cover every point.
      const bool finished = finished_.wait_for(lock, kReportInterval, [this] { return pending_ == 0; });
      if (pointsDone_ != reported) {
        reported = pointsDone_;
        lock.unlock();
        if (progress) progress(reported);
        lock.lock();
      }
      if (finished) break;
    }
  } catch (...) {
    // An exception from progress sets stop_, so each worker leaves its loop after its current
    // task; all are joined before it passes on.
    failure = std::current_exception();
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    wake_.notify_all();
  }
  for (std::thread& w : workers) w.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace kes
