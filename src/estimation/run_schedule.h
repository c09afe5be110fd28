#pragma once
// The order in which a run's tasks may go and the threads that run them.
//
// Two kinds of work:
// - point tasks, independent of each other (targets, or points of "Minimum
//   distance");
// - the leave-one-out pass: tasks that find every station's neighbours,
//   then, in station blocks 0 .. B - 1, the tiles (K, M), K <= M, which add
//   the pairs of blocks K and M to both blocks' sums. Block K's sums must
//   take its tiles in the order (0, K), (1, K), ..., (K, K), (K, K + 1), ...,
//   (K, B - 1), so tile (K, M) waits for (K, M - 1) and (K - 1, M), and
//   (0, 0) for all the neighbours. Tiles on one anti-diagonal touch
//   different blocks and run side by side; no pair's weight has to be kept
//   beyond its tile.
//
// Workers take ready tiles first, then neighbour tasks, then point tasks,
// so that the point tasks fill the start and the end of the tiles'
// wavefront. Among ready tiles the lowest row block goes first, and in it
// the lowest column block: a worker then often goes on with the row block
// whose data it has at hand.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "estimation/run_progress.h"

namespace kes {

class RunSchedule {
 public:
  enum class Kind { Points, Neighbours, Tile };
  struct Task {
    Kind kind = Kind::Points;
    int a = 0;  // the point or neighbour task, or the tile's row block K
    int b = 0;  // the tile's column block M
  };
  struct Shape {
    int pointTasks = 0;
    int neighbourTasks = 0;
    int stationBlocks = 0;
  };
  // perform(worker, task) does one task on worker 0 .. threads - 1 and
  // returns the number of points it finished.
  using Perform = std::function<int(int worker, const Task& task)>;

  explicit RunSchedule(const Shape& shape);

  // Every task on `threads` workers; with one, or when no worker thread can
  // be started, on the calling thread. Progress as for ComputeRunResult: on
  // the calling thread only, never decreasing, the last call reporting
  // every point. An exception from it stops the workers after their current
  // tasks and passes on.
  void Run(int threads, const Perform& perform, const RunProgress& progress);

 private:
  bool Take(Task& task);
  void Complete(const Task& task, int points);
  void Release(int K, int M);
  void Work(int worker, const Perform& perform, const RunProgress* progress);

  Shape shape_;

  std::mutex mutex_;
  std::condition_variable wake_;      // workers: a task became ready, or all is done
  std::condition_variable finished_;  // the calling thread: all is done
  int nextPointTask_ = 0;
  int nextNeighbourTask_ = 0;
  std::vector<int> waiting_;  // per tile K * blocks + M: what it still waits for
  std::vector<int> ready_;    // heap of ready tiles K * blocks + M, lowest on top
  int pending_ = 0;           // tasks not yet completed
  int pointsDone_ = 0;
  bool stop_ = false;
};

}  // namespace kes
