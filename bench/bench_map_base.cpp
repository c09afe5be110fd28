// The main map's two drawing routines at full load: the base map (outline
// and stations, committed) and the targets on top of it.

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "dataset_builder.h"
#include "map/base_map.h"
#include "outline/world_outline.h"

namespace {

using namespace kes;

constexpr int SyntheticSegments = 7961;

// Closed rings of short segments spread over the world, like a coastline.
std::vector<OutlineSegment> SyntheticOutline() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> lon(-175.0f, 175.0f), lat(-80.0f, 80.0f), step(-0.5f, 0.5f);
  std::vector<OutlineSegment> out;
  while (static_cast<int>(out.size()) < SyntheticSegments) {
    float x = lon(rng), y = lat(rng);
    for (int i = 0; i < 40 && static_cast<int>(out.size()) < SyntheticSegments; ++i) {
      const float nx = x + step(rng), ny = y + step(rng);
      out.push_back({x, y, nx, ny});
      x = nx;
      y = ny;
    }
  }
  return out;
}

// The extent of the window-fit example: -10..30 by 30..60, 417 x 313 pixels
// at 96 DPI; and the whole world on the laid-out map, 625 x 313 pixels.
struct Setup {
  const char* name;
  MapScale extent;
  QSize pixels;
  float lon0, lon1, lat0, lat1;
};
const Setup kSetups[] = {
    {"region", {-10, 60, 40, -30}, {417, 313}, -10, 30, 30, 60},
    {"world", WorldScale, {625, 313}, -180, 180, -90, 90},
};

// 9,999 sites drawn uniformly over the setup's box, the same ones at every call.
std::vector<std::pair<float, float>> Sites(const Setup& setup) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> lon(setup.lon0, setup.lon1), lat(setup.lat0, setup.lat1);
  std::vector<std::pair<float, float>> sites;
  for (int i = 0; i < 9999; ++i) {
    const float x = lon(rng);
    sites.emplace_back(x, lat(rng));
  }
  return sites;
}

// DrawBaseMap's steps with a synthetic outline of the full size in place of
// the built-in one (which may still be incomplete).
void BM_DrawBaseMapSynthetic(benchmark::State& state) {
  const Setup& setup = kSetups[state.range(0)];
  const auto outline = SyntheticOutline();
  const ReferenceDataset ref = test::StationsAt(Sites(setup));
  MapSurface surface(setup.pixels);
  for (auto _ : state) {
    bool ok = surface.SetScale(setup.extent) && surface.Wipe();
    surface.Commit();
    surface.SetBackColor(MapWhite);
    surface.Clear();
    for (const OutlineSegment& s : outline) ok = ok && surface.Line(s.Lon1, s.Lat1, s.Lon2, s.Lat2, OutlineColor);
    surface.Commit();
    for (int i = 1; i <= ref.RefCount; ++i)
      ok = ok && surface.Circle(ref.RefLon[i], ref.RefLat[i], MapDotRadius, StationColor, StationColor);
    surface.Commit();
    benchmark::DoNotOptimize(ok);
  }
  state.SetLabel(setup.name);
}
BENCHMARK(BM_DrawBaseMapSynthetic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The real routine with the built-in outline as it stands.
void BM_DrawBaseMap(benchmark::State& state) {
  const Setup& setup = kSetups[state.range(0)];
  const ReferenceDataset ref = test::StationsAt(Sites(setup));
  MapSurface surface(setup.pixels);
  int segments = 0;
  for (int b = 1; b <= OutlineBlockCount; ++b) segments += static_cast<int>(OutlineBlock(b).size());
  for (auto _ : state) benchmark::DoNotOptimize(DrawBaseMap(surface, setup.extent, ref));
  state.counters["outline_segments"] = segments;
  state.SetLabel(setup.name);
}
BENCHMARK(BM_DrawBaseMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawTargets(benchmark::State& state) {
  const Setup& setup = kSetups[state.range(0)];
  const ReferenceDataset ref = test::StationsAt(Sites(setup));
  const TargetDataset targets = test::TargetsAt(Sites(setup));
  MapSurface surface(setup.pixels);
  DrawBaseMap(surface, setup.extent, ref);
  for (auto _ : state) benchmark::DoNotOptimize(DrawTargets(surface, setup.extent, targets));
  state.SetLabel(setup.name);
}
BENCHMARK(BM_DrawTargets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
