#include "support_networks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <sstream>
#include <thread>

#include "support_datasets.h"

namespace kes::test {

int Choices::Between(int lo, int hi) {
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  int bytes = 1;
  while (bytes < 8 && (range >> (8 * bytes)) != 0) ++bytes;
  return static_cast<int>(lo + static_cast<std::int64_t>(Next(bytes) % range));
}

std::uint64_t Choices::Seed() { return Next(8); }

std::uint64_t Choices::Next(int bytes) {
  if (random_) return rng_();
  std::uint64_t v = 0;
  for (int b = 0; b < bytes; ++b) v = v << 8 | (at_ < size_ ? data_[at_++] : 0);
  return v;
}

namespace {

struct Point {
  double x, y;
};

// A float position, as an import stores it.
Point Stored(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The parts a network is drawn from, each station from one of them.
struct Layout {
  Point centre;
  double extent;        // side of the square the even spread covers, degrees
  std::vector<Point> clusters;
  std::vector<double> spread;  // per cluster, the standard deviation of its stations' offsets
  double step;          // the lattice's spacing, exact in a float
  int lattice;          // lattice points per side
  // Shares out of 100 of the kinds, the rest even.
  int clustered, onLattice, onSpot, far;
};

Layout DrawLayout(Choices& ch, std::mt19937_64& rng, std::ostringstream& shape) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  Layout l{};
  l.centre = {-170.0 + 340.0 * unit(rng), -80.0 + 160.0 * unit(rng)};
  const double extents[] = {0.01, 0.1, 1.0, 4.0, 12.0, 40.0, 360.0};
  l.extent = extents[ch.Between(0, 6)];
  const double steps[] = {0.0625, 0.125, 0.25, 0.5, 1.0, 2.0};
  l.step = steps[ch.Between(0, 5)];
  l.lattice = ch.Between(2, 120);
  const int clusters = ch.Between(1, 8);
  const double spreads[] = {1e-4, 0.003, 0.05, 0.3, 1.0};
  for (int c = 0; c < clusters; ++c) {
    l.clusters.push_back({l.centre.x + l.extent * (unit(rng) - 0.5), l.centre.y + l.extent * (unit(rng) - 0.5)});
    l.spread.push_back(spreads[ch.Between(0, 4)]);
  }
  switch (ch.Between(0, 4)) {
    case 0: shape << "even"; break;
    case 1: l.clustered = 100; shape << "clustered"; break;
    case 2: l.onLattice = 100; shape << "lattice"; break;
    case 3: l.clustered = 60; l.onLattice = 20; shape << "clusters on a lattice"; break;
    default: l.clustered = ch.Between(0, 60); l.onLattice = ch.Between(0, 30); shape << "mixed";
  }
  const int spotShares[] = {0, 0, 3, 20, 60};
  l.onSpot = spotShares[ch.Between(0, 4)];
  l.far = ch.OneIn(3) ? 1 : 0;
  shape << " network in " << l.extent << " degrees round (" << l.centre.x << ", " << l.centre.y << "), "
        << clusters << " clusters, lattice step " << l.step << ", " << l.onSpot << "% on one spot, "
        << (l.far ? "some far away" : "none far away");
  return l;
}

Point DrawStation(const Layout& l, const std::vector<Point>& earlier, std::mt19937_64& rng) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> percent(0, 99);
  std::normal_distribution<double> normal(0.0, 1.0);
  if (!earlier.empty() && percent(rng) < l.onSpot)
    return earlier[std::uniform_int_distribution<std::size_t>(0, earlier.size() - 1)(rng)];
  if (l.far && percent(rng) == 0) {
    const double far[] = {179.99, -179.99, 89.99, -89.99, 1000.0, -3e4, 1e30};
    return Stored(far[rng() % 7], far[rng() % 7]);
  }
  const int kind = percent(rng);
  if (kind < l.clustered) {
    // The first cluster takes most, so that one cell may hold thousands.
    const std::size_t c = percent(rng) < 60 ? 0 : rng() % l.clusters.size();
    return Stored(l.clusters[c].x + l.spread[c] * normal(rng), l.clusters[c].y + l.spread[c] * normal(rng));
  }
  if (kind < l.clustered + l.onLattice) {
    const double x0 = std::floor(l.centre.x / l.step) * l.step;
    const double y0 = std::floor(l.centre.y / l.step) * l.step;
    return Stored(x0 + l.step * static_cast<double>(rng() % l.lattice),
                  y0 + l.step * static_cast<double>(rng() % l.lattice));
  }
  return Stored(l.centre.x + l.extent * (unit(rng) - 0.5), l.centre.y + l.extent * (unit(rng) - 0.5));
}

// Targets near the stations, on them, in a patch of one square degree
// (where they share their candidates) or anywhere.
Point DrawTarget(const Layout& l, const std::vector<Point>& stations, Point patch, std::mt19937_64& rng) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> percent(0, 99);
  std::normal_distribution<double> normal(0.0, 1.0);
  const int kind = percent(rng);
  if (!stations.empty() && kind < 50) {
    const Point s = stations[std::uniform_int_distribution<std::size_t>(0, stations.size() - 1)(rng)];
    if (kind < 15) return s;
    return Stored(s.x + 0.05 * normal(rng), s.y + 0.05 * normal(rng));
  }
  if (kind < 80) return Stored(patch.x + unit(rng), patch.y + unit(rng));
  return Stored(l.centre.x + l.extent * (unit(rng) - 0.5), l.centre.y + l.extent * (unit(rng) - 0.5));
}

double DrawRadius(Choices& ch, const Layout& l, const std::vector<Point>& stations, std::ostringstream& shape) {
  double r = 0.0;
  switch (ch.Between(0, 5)) {
    case 0: {
      const double list[] = {0.0, 1e-300, -1.0, 0.001, 0.1, 0.5, 1.0, 2.0, 3.0, 5.0, 10.0, 1000.0};
      r = list[ch.Between(0, 11)];
      shape << "radius " << r;
      break;
    }
    case 1:
      r = ch.Between(12, 50);
      shape << "wide radius " << r;
      break;
    case 2: {
      // Whole lattice steps and the diagonal: many stations exactly at the
      // radius of each other.
      const int k = ch.Between(1, 4);
      r = ch.OneIn(2) ? k * l.step : PlanarDistance(0.0, 0.0, k * l.step, k * l.step);
      shape << "radius on the lattice " << r;
      break;
    }
    case 3:
      if (stations.size() >= 2) {
        // Exactly the distance of two stations.
        const Point a = stations[ch.Between(0, static_cast<int>(stations.size()) - 1)];
        const Point b = stations[ch.Between(0, static_cast<int>(stations.size()) - 1)];
        r = PlanarDistance(a.x, a.y, b.x, b.y);
        shape << "radius the distance of two stations " << r;
        break;
      }
      [[fallthrough]];
    default: {
      // About the spacing of the stations, a few of them in reach.
      const double spacing = l.extent / std::sqrt(std::max<double>(1.0, static_cast<double>(stations.size())));
      r = spacing * (0.5 + ch.Between(0, 40) / 10.0);
      shape << "radius near the spacing " << r;
    }
  }
  return r;
}

// About how many stations are in reach of a point, from a sample.
double ReachPerPoint(const std::vector<Point>& stations, const std::vector<Point>& targets, double radius) {
  if (stations.empty()) return 0.0;
  const std::size_t points = stations.size() + targets.size();
  const std::size_t step = std::max<std::size_t>(1, points / 97);
  double found = 0.0;
  int sampled = 0;
  for (std::size_t p = 0; p < points; p += step, ++sampled) {
    const Point q = p < targets.size() ? targets[p] : stations[p - targets.size()];
    for (const Point& s : stations) found += InReach(PlanarDistance(q.x, q.y, s.x, s.y), radius) ? 1.0 : 0.0;
  }
  return found / sampled;
}

EngineKernels DrawKernels(Choices& ch, std::string& name) {
  EngineKernels k;
  const ReachVariant reach = ch.OneIn(2) ? ReachVariant::OneByOne : ReachVariant::FourByFour;
  k.keepInReach = KeepInReachOf(reach);
  const LaneWidth width = ch.OneIn(2) ? LaneWidth::Two : LaneWidth::Four;
  const InstructionSet set = ch.OneIn(2) ? InstructionSet::Baseline : InstructionSet::Avx2;
  k.weightedSums = WeightedSumsOf(width, set);
  name += k.keepInReach == nullptr ? ", fastest reach" : reach == ReachVariant::OneByOne ? ", reach one by one"
                                                                                        : ", reach four by four";
  name += k.weightedSums == nullptr ? ", fastest sums"
                                    : std::string(", sums in ") + (width == LaneWidth::Two ? "twos" : "fours") +
                                          (set == InstructionSet::Avx2 ? " with AVX2" : " without AVX2");
  return k;
}

std::vector<EngineSetup> DrawSetups(Choices& ch) {
  std::vector<EngineSetup> setups(3);
  // As the program runs it; in the smallest pieces; in pieces of any size.
  setups[0].threads = ch.Between(1, 8);
  setups[0].name = "default cuts";
  setups[1].threads = ch.Between(1, 8);
  setups[1].cuts = EngineCuts{64, 64};
  setups[1].name = "smallest cuts";
  setups[2].threads = ch.Between(1, 8);
  const int capacities[] = {64, 65, 100, 127, 500, 4096, 8192, 50000};
  const int blocks[] = {0, 0, 64, 128, 192, 320, 1024, 4096};
  setups[2].cuts = EngineCuts{capacities[ch.Between(0, 7)], blocks[ch.Between(0, 7)]};
  setups[2].name = "cuts " + std::to_string(setups[2].cuts.pairCapacity) + " pairs, blocks of " +
                   std::to_string(setups[2].cuts.block);
  for (EngineSetup& s : setups) {
    s.name += ", " + std::to_string(s.threads) + " threads";
    if (&s != &setups[0]) s.kernels = DrawKernels(ch, s.name);
  }
  return setups;
}

std::string Named(char prefix, int number) {
  std::string name(1, prefix);
  name += std::to_string(number);
  return name;
}

}  // namespace

NetworkCase DrawNetworkCase(Choices& ch, double budget) {
  NetworkCase c;
  std::ostringstream shape;
  shape.precision(17);
  std::mt19937_64 rng(ch.Seed());

  int stations = 0;
  switch (ch.Between(0, 5)) {
    case 0: stations = ch.Between(0, 40); break;
    case 1: stations = ch.Between(41, 400); break;
    case 2: stations = ch.Between(401, 2500); break;
    case 3: stations = ch.Between(2501, MaxDataRows); break;
    case 4: stations = MaxDataRows; break;
    default: stations = ch.Between(500, 2000);
  }
  const int targetCounts[] = {0, ch.Between(1, 40), ch.Between(41, 2000), 2000};
  int targets = targetCounts[ch.Between(0, 3)];
  int params = 0;
  switch (ch.Between(0, 9)) {
    case 0: params = 0; break;
    case 1: case 2: params = ch.Between(1, 8); break;
    case 3: case 4: params = ch.Between(9, 16); break;
    case 5: case 6: case 7: params = ch.Between(17, 60); break;
    case 8: params = 494; break;  // the widest file the reader takes
    default: params = ch.Between(1, 24);
  }

  const Layout layout = DrawLayout(ch, rng, shape);
  std::vector<Point> at;
  at.reserve(stations);
  for (int j = 0; j < stations; ++j) at.push_back(DrawStation(layout, at, rng));
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const Point patch = at.empty() ? layout.centre : at[rng() % at.size()];
  std::vector<Point> to;
  for (int t = 0; t < targets; ++t) to.push_back(DrawTarget(layout, at, {patch.x - unit(rng), patch.y - unit(rng)}, rng));

  shape << "; ";
  double radius = DrawRadius(ch, layout, at, shape);
  const bool interpolation = !ch.OneIn(6);
  const int listed[] = {-1, -2};
  const int typed[] = {0, 1, 2, 3, -3, -4, -7, -300, 300, -32768, 32767};
  const int exponent = ch.OneIn(2) ? listed[ch.Between(0, 1)]
                       : ch.OneIn(4) ? ch.Between(-32768, 32767)
                                     : typed[ch.Between(0, 10)];

  // Within the budget: a distance test per point and station, a power per
  // pair in reach and an addition per pair and parameter.
  const auto cost = [&] {
    const double points = static_cast<double>(at.size() + to.size());
    const double pairs = interpolation ? points * ReachPerPoint(at, to, radius) : 0.0;
    return points * static_cast<double>(at.size()) + pairs * (20.0 + params);
  };
  // What shows the engine's ways best stays longest: the stations, their
  // density and more than eight parameters; targets go first.
  double spent = cost();
  while (spent > budget && to.size() > 40) {
    to.resize(to.size() / 2);
    spent = cost();
  }
  const auto fitParameters = [&](int least) {
    if (spent <= budget || params <= least) return;
    const double points = static_cast<double>(at.size() + to.size());
    const double pairs = interpolation ? points * ReachPerPoint(at, to, radius) : 0.0;
    const double room = budget - points * static_cast<double>(at.size()) - 20.0 * pairs;
    if (pairs > 0.0) params = std::clamp(static_cast<int>(room / pairs), least, params);
    spent = cost();
  };
  fitParameters(std::min(params, 9));
  for (int halvings = 0; spent > budget && halvings < 12 && radius > 0.0; ++halvings) {
    radius /= 2.0;
    spent = cost();
  }
  fitParameters(0);
  while (spent > budget && (at.size() > 1 || !to.empty())) {
    at.resize(at.size() - at.size() / 4);
    to.resize(to.size() / 2);
    spent = cost();
  }
  shape << " (" << radius << " as run), exponent " << exponent << ", "
        << (interpolation ? "interpolation" : "minimum distance") << ", " << at.size() << " stations, " << to.size()
        << " targets, " << params << " parameters";

  // The parameters' kinds, lapse rates, altitudes and values.
  std::vector<std::string> names = {"Lon", "Lat", "Alt", "TLR", "PLR"};
  for (int p = 0; p < params; ++p) names.push_back(Named("TPS"[ch.Between(0, 2)], p));
  const int rateStyle = ch.Between(0, 3);  // 0: none, 1: temperature only, 2, 3: both
  const bool level = ch.OneIn(4);           // every altitude 0
  std::normal_distribution<double> normal(0.0, 1.0);
  const auto rates = [&](std::vector<double>& v) {
    v[2] = level ? 0.0 : std::round(3000.0 * unit(rng) - 200.0);
    v[3] = rateStyle == 0 || unit(rng) < 0.1 ? 0.0 : -0.65 + 0.2 * normal(rng);
    v[4] = rateStyle <= 1 || unit(rng) < 0.1 ? 0.0 : 5.0 * normal(rng);
  };
  std::vector<Row> stationRows(at.size());
  for (std::size_t j = 0; j < at.size(); ++j) {
    std::vector<double> v(names.size());
    v[0] = at[j].x;
    v[1] = at[j].y;
    rates(v);
    for (std::size_t k = 5; k < v.size(); ++k) {
      const int kind = static_cast<int>(rng() % 200);
      v[k] = kind == 0 ? MissingValue : kind == 1 ? 0.0 : kind == 2 && unit(rng) < 0.1 ? 1e300
                                                                                      : 10.0 * k + 20.0 * normal(rng);
    }
    stationRows[j] = Row{Named('S', static_cast<int>(j + 1)), std::move(v)};
  }
  std::vector<Row> targetRows(to.size());
  for (std::size_t t = 0; t < to.size(); ++t) {
    std::vector<double> v(5);
    v[0] = to[t].x;
    v[1] = to[t].y;
    rates(v);
    targetRows[t] = Row{Named('T', static_cast<int>(t + 1)), std::move(v)};
  }
  c.ref = MakeReference(names, stationRows);
  c.targets = MakeTargets(c.ref, targetRows);
  c.settings = RunSettings{interpolation ? EstimationMethod::Interpolation : EstimationMethod::MinimumDistance,
                           static_cast<std::int16_t>(exponent), radius};
  c.setups = DrawSetups(ch);
  c.shape = shape.str();
  return c;
}

RunResult PlainRunOnThreads(const ReferenceDataset& ref, const TargetDataset& targets, const RunSettings& settings,
                            int threads) {
  RunResult result;
  result.TargetEstimate = Table(targets.TargetCount, ref.ColCount);
  result.RefEstimate = Table(ref.RefCount, ref.ColCount);
  const int total = targets.TargetCount + ref.RefCount;
  std::atomic<int> next{0};
  const auto work = [&] {
    std::vector<double> distance;
    for (int first = next.fetch_add(16); first < total; first = next.fetch_add(16)) {
      for (int p = first; p < std::min(total, first + 16); ++p)
        EstimatePointPlainly(ref, settings, RunPoint(ref, targets, result, p), distance);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  return result;
}

namespace {

std::string TableDifference(const char* table, const Table& plain, const Table& engine) {
  if (plain.rows() != engine.rows() || plain.cols() != engine.cols()) return std::string(table) + ": other sizes";
  for (int r = 0; r <= plain.rows(); ++r) {
    for (int k = 0; k <= plain.cols(); ++k) {
      const double a = plain.at(r, k), b = engine.at(r, k);
      if (std::memcmp(&a, &b, sizeof a) != 0) {
        std::ostringstream out;
        out.precision(17);
        out << table << " row " << r << " column " << k << ": plain loop " << a << ", engine " << b;
        return out.str();
      }
    }
  }
  return {};
}

}  // namespace

std::string FirstDifference(const NetworkCase& c, const RunResult& plain) {
  for (const EngineSetup& setup : c.setups) {
    RunResult r;
    r.TargetEstimate = Table(c.targets.TargetCount, c.ref.ColCount);
    r.RefEstimate = Table(c.ref.RefCount, c.ref.ColCount);
    RunEngine(c.ref, c.targets, c.settings, r, {}, setup.threads, setup.cuts, setup.kernels);
    std::string difference = TableDifference("targets", plain.TargetEstimate, r.TargetEstimate);
    if (difference.empty()) difference = TableDifference("stations", plain.RefEstimate, r.RefEstimate);
    if (!difference.empty()) return setup.name + ": " + difference;
  }
  return {};
}

}  // namespace kes::test
