// The stated facts of each outline block, as data. Block 1 is complete; the
// other blocks carry what their neighbours rely on (count, extent, first and
// last segments, joins) until their own tables are filled in.

#include <array>

#include "support_outline_checks.h"

namespace kes::outline_check {

namespace {

using K = ChainKind;

BlockFacts Block01() {
  BlockFacts b;
  b.block = 1;
  b.count = 678;
  b.lonMin = -180.00f, b.lonMax = 180.00f, b.latMin = -85.58f, b.latMax = 0.00f;
  // the South Orkney ring is drawn on whole minutes
  b.values = {true, {{585, 587, false, true}}};
  b.maxDlon = 6.00f;
  b.maxDlat = 0.67f;
  b.lengths = LengthFact{23, 593, 601, 8};
  b.joins = {{-180.00f, -83.83f, -178.00f, -84.33f}, {-73.50f, -37.17f, -73.67f, -37.75f}, false, true};
  b.contacts.touchPoints = {{-63.00f, -64.58f}, {-59.33f, -62.33f}, {-108.50f, -74.67f}};
  b.chains = {
      {1, 513, K::Cut, -180.00f, -83.83f, -180.00f, 180.00f, -85.58f, -63.25f},
      {514, 518, K::Ring, 166.33f, -77.58f, 166.33f, 169.67f, -77.67f, -77.08f},
      {519, 527, K::Ring, -164.00f, -78.75f, -164.00f, -160.00f, -80.25f, -78.75f},
      {528, 531, K::Ring, -150.17f, -76.58f, -150.17f, -147.17f, -76.75f, -76.17f},
      {532, 557, K::Ring, -76.17f, -71.08f, -76.50f, -68.33f, -72.67f, -68.83f},
      {558, 565, K::Ring, -76.17f, -70.58f, -76.17f, -73.67f, -70.58f, -69.75f},
      {566, 572, K::Ring, -64.33f, -64.67f, -64.33f, -62.00f, -64.83f, -64.00f},
      {573, 576, K::Ring, -56.50f, -63.25f, -56.50f, -55.00f, -63.50f, -63.00f},
      {577, 584, K::Ring, -61.00f, -62.67f, -61.00f, -57.67f, -62.75f, -62.00f},
      {585, 587, K::Ring, -46.33f, -60.63f, -46.33f, -45.00f, -60.70f, -60.33f},
      {588, 678, K::Continued, -80.08f, 0.00f, -81.33f, -70.08f, -37.75f, 0.00f},
  };
  b.rows = {
      {1, {-180.00f, -83.83f, -178.00f, -84.33f}},   {2, {-178.00f, -84.33f, -174.00f, -84.50f}},
      {3, {-174.00f, -84.50f, -170.00f, -84.67f}},   {4, {-170.00f, -84.67f, -166.00f, -84.92f}},
      {5, {-166.00f, -84.92f, -163.00f, -85.42f}},   {6, {-163.00f, -85.42f, -158.00f, -85.42f}},
      {7, {-158.00f, -85.42f, -152.00f, -85.58f}},   {8, {-152.00f, -85.58f, -146.00f, -85.33f}},
      {512, {171.50f, -83.50f, 176.00f, -83.50f}},   {513, {176.00f, -83.50f, 180.00f, -83.83f}},
      {514, {166.33f, -77.58f, 168.17f, -77.67f}},   {585, {-46.33f, -60.63f, -45.00f, -60.70f}},
      {586, {-45.00f, -60.70f, -46.00f, -60.33f}},   {587, {-46.00f, -60.33f, -46.33f, -60.63f}},
      {588, {-80.08f, 0.00f, -80.50f, -0.33f}},      {678, {-73.50f, -37.17f, -73.67f, -37.75f}},
  };
  b.extremes = {
      {0, Side::South, {7, true, -152.00f, -85.58f}},
      {1, Side::South, {7, true, -152.00f, -85.58f}},
      {1, Side::North, {0, false, -57.17f, -63.25f}},
      {11, Side::West, {0, false, -81.33f, -4.67f}},
  };
  b.loops = {{82, 86, -108.50f, -74.67f}};
  b.twice = {{1, -108.50f, -74.67f}, {7, -63.00f, -64.58f}, {9, -59.33f, -62.33f}};
  return b;
}

// What the neighbouring blocks state of themselves: count, extent, first and
// last segments and whether a chain runs on across each boundary.
BlockFacts Frame(int block, int count, std::array<float, 4> extent, OutlineSegment first, OutlineSegment last,
                 bool continuesPrev, bool continuesNext) {
  BlockFacts b;
  b.block = block;
  b.count = count;
  b.lonMin = extent[0], b.lonMax = extent[1], b.latMin = extent[2], b.latMax = extent[3];
  b.joins = {first, last, continuesPrev, continuesNext};
  return b;
}

std::array<BlockFacts, 12> MakeAll() {
  std::array<BlockFacts, 12> all{
      Block01(),
      Frame(2, 698, {-97.92f, -34.75f, -53.83f, 50.33f}, {-73.67f, -37.75f, -73.42f, -38.17f},
            {-60.92f, 50.17f, -60.00f, 50.17f}, true, true),
      Frame(3, 696, {-167.83f, -55.67f, 0.00f, 74.17f}, {-60.00f, 50.17f, -59.50f, 50.50f},
            {-119.75f, 66.67f, -118.92f, 66.92f}, true, true),
      Frame(4, 604, {-125.08f, -35.83f, -55.67f, 68.25f}, {-118.92f, 66.92f, -120.00f, 67.08f},
            {-76.50f, 68.25f, -77.25f, 67.67f}, true, false),
      Frame(5, 632, {-178.25f, 173.33f, 48.33f, 83.08f}, {-90.00f, 71.75f, -89.00f, 71.33f},
            {-21.75f, 71.42f, -22.58f, 71.83f}, false, true),
      Frame(6, 692, {-73.00f, 95.83f, -34.75f, 83.65f}, {-22.58f, 71.83f, -23.67f, 72.17f},
            {95.50f, 15.75f, 95.83f, 16.08f}, true, true),
      Frame(7, 696, {-180.00f, 180.00f, 1.42f, 77.75f}, {95.83f, 16.08f, 96.25f, 16.33f},
            {66.83f, 70.83f, 67.33f, 70.42f}, true, true),
      Frame(8, 700, {-9.33f, 69.08f, 30.25f, 71.17f}, {67.33f, 70.42f, 66.92f, 70.00f},
            {-8.50f, 33.25f, -8.83f, 32.83f}, true, true),
      Frame(9, 648, {-17.42f, 132.92f, -49.67f, 62.83f}, {-8.83f, 32.83f, -9.25f, 32.50f},
            {132.42f, 32.92f, 132.92f, 32.75f}, true, true),
      Frame(10, 614, {-180.00f, 180.00f, 26.08f, 81.75f}, {132.92f, 32.75f, 133.08f, 33.08f},
            {21.33f, 38.08f, 21.08f, 37.75f}, true, false),
      Frame(11, 648, {-28.67f, 178.50f, -47.33f, 39.92f}, {23.50f, 35.17f, 24.00f, 35.17f},
            {119.50f, -9.33f, 119.00f, -9.42f}, false, false),
      Frame(12, 655, {-176.83f, 179.92f, -44.17f, 22.22f}, {123.50f, -10.33f, 124.00f, -10.25f},
            {-155.63f, 20.15f, -155.88f, 20.27f}, false, false),
  };
  // block 2 lies wholly on the 5-minute grid
  all[1].values.fiveMinuteGrid = true;
  // Sumatra (block 11) and Bangka (block 12) share one vertex
  all[10].contacts.touchPoints = {{105.92f, -2.67f}};
  all[11].contacts.touchPoints = {{105.92f, -2.67f}};
  return all;
}

}  // namespace

const BlockFacts& FactsOfBlock(int block) {
  static const std::array<BlockFacts, 12> all = MakeAll();
  return all.at(static_cast<std::size_t>(block - 1));
}

}  // namespace kes::outline_check
