// Block 1: the Antarctic mainland cut at the 180-degree meridian, nine island
// rings, and the Pacific coast of South America from the equator to 37.75 S.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;

BlockFacts FactsBlock01() {
  BlockFacts b;
  b.block = 1;
  // The count equals the last position of the final chain, 678, since the chains run contiguously
  // from 1.
  b.count = 678;
  // The full longitude range comes from the cut chain, which spans -180 to 180; latMax is the
  // continued chain's start on the equator.
  b.lonMin = -180.00f, b.lonMax = 180.00f, b.latMin = -85.58f, b.latMax = 0.00f;
  // the South Orkney ring is drawn on whole minutes
  b.values = {true, {{585, 587, false, true}}};
  // Rows 7 and 8 each span 6.00 degrees of longitude, -158 to -152 and -152 to -146.
  b.maxDlon = 6.00f;
  b.maxDlat = 0.67f;
  b.lengths = LengthFact{23, 593, 601, 8};
  // The first pair is row 1's segment and the second is row 678's, the ends of the block.
  b.joins = {{-180.00f, -83.83f, -178.00f, -84.33f}, {-73.50f, -37.17f, -73.67f, -37.75f}, false, true};
  b.contacts.touchPoints = {{-63.00f, -64.58f}, {-59.33f, -62.33f}, {-108.50f, -74.67f}};
  // The eleven chains cover 1 to 678 without gaps; ring 585-587 closes because row 587 ends at its
  // start point, -46.33, -60.63.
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
  // Row 513 ends at 180, -83.83 and row 1 starts at -180, -83.83, so the cut closes across the
  // meridian.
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
  // the southernmost vertex joins positions 7 and 8; the loop hangs at the
  // start of position 82
  b.landmarks = {{7, true, -152.00f, -85.58f}, {8, false, -152.00f, -85.58f}, {82, false, -108.50f, -74.67f}};
  // The index 11 entry's west value, -81.33, is the eleventh chain's lonMin, and the index 1
  // entry's north value, -63.25, is the first chain's latMax.
  b.extremes = {
      {0, Side::South, {7, true, -152.00f, -85.58f}},
      {1, Side::South, {7, true, -152.00f, -85.58f}},
      {1, Side::North, {0, false, -57.17f, -63.25f}},
      {11, Side::West, {0, false, -81.33f, -4.67f}},
  };
  // The loop starts at the vertex named by landmark 82 and the third touch point.
  b.loops = {{82, 86, -108.50f, -74.67f}};
  b.twice = {{1, -108.50f, -74.67f}, {7, -63.00f, -64.58f}, {9, -59.33f, -62.33f}};
  return b;
}

}  // namespace kes::outline_check
