#pragma once
// How a run tells how far it has come: the window turns it into its
// progress bar. Below both the run and its engine, so that either can name it.

#include <functional>

namespace kes {

// Called on the calling thread only, with the number of points (targets and
// stations together, at most TargetCount + RefCount) finished so far, never
// decreasing; the last call reports all of them. An exception it throws
// stops the run and passes on once the workers have stopped.
using RunProgress = std::function<void(int pointsDone)>;

}  // namespace kes
