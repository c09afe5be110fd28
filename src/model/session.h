#pragma once
// What the program holds while it runs: the two imported datasets with their
// flags, the map extent fitted to the reference, and the estimates of the
// last run. The main window owns the one session; the imports and the run
// write it, every other window and handler only reads it.

#include "model/datasets.h"
#include "model/map_extent.h"

namespace kes {

struct Session {
  ReferenceDataset Reference;
  TargetDataset Targets;
  MapExtent Extent;  // the whole world until a reference import
  bool RefLoaded = false;
  bool TargetLoaded = false;
  RunResult Result;  // made anew by every run
};

}  // namespace kes
