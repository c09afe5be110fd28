// Block 6: Greenland concluded, Iceland, Jan Mayen and Shannon Island; the
// Afro-Eurasian mainland from the equator on the coast of Gabon round Africa,
// the Red Sea, Arabia, the Persian Gulf and India to Burma.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;
using T = TurnSide;

BlockFacts FactsBlock06() {
  BlockFacts b;
  b.block = 6;
  b.count = 692;
  b.lonMin = -73.00f, b.lonMax = 95.83f, b.latMin = -34.75f, b.latMax = 83.65f;
  // every value on the 5-minute grid but latitudes of Greenland's east and
  // north coasts and of Shannon Island
  b.values = {true, {{1, 81, false, true}, {119, 121, false, true}}};
  b.joins = {{-22.58f, 71.83f, -23.67f, 72.17f}, {95.50f, 15.75f, 95.83f, 16.08f}, true, true};
  b.chains = {
      {1, 81, K::Continued, -22.58f, 71.83f, -73.00f, -11.67f, 71.83f, 83.65f},
      {82, 117, K::Ring, -24.33f, 65.50f, -24.33f, -13.67f, 63.42f, 66.50f},
      {118, 118, K::Stroke, -9.00f, 70.83f, -9.00f, -8.00f, 70.83f, 71.17f, Vertex{-8.00f, 71.17f}},
      {119, 121, K::Ring, -18.83f, 75.40f, -18.83f, -17.92f, 75.00f, 75.40f},
      {122, 692, K::Continued, 9.33f, 0.00f, 8.75f, 95.83f, -34.75f, 30.50f},
  };
  b.rows = {
      {1, {-22.58f, 71.83f, -23.67f, 72.17f}},    // where block 5 stops
      {33, {-14.33f, 80.75f, -11.67f, 81.32f}},   // into Nordostrundingen
      {59, {-31.50f, 83.58f, -36.00f, 83.65f}},   // into Greenland's northernmost vertex
      {67, {-54.50f, 82.33f, -59.33f, 82.08f}},   // the block's longest
      {81, {-72.33f, 78.58f, -73.00f, 78.17f}},   // closes Greenland at Cape Alexander
      {82, {-24.33f, 65.50f, -23.58f, 65.42f}},   // Iceland's first
      {117, {-23.75f, 65.83f, -24.33f, 65.50f}},  // Iceland's last
      {118, {-9.00f, 70.83f, -8.00f, 71.17f}},    // Jan Mayen
      {119, {-18.83f, 75.40f, -18.83f, 75.00f}},  // Shannon Island, due south
      {120, {-18.83f, 75.00f, -17.92f, 75.05f}},
      {121, {-17.92f, 75.05f, -18.83f, 75.40f}},
      {122, {9.33f, 0.00f, 9.25f, -0.50f}},       // the mainland's first, from the equator
      // due west along -32.83 to Cape Columbine, one of the two shortest
      {195, {18.08f, -32.83f, 17.83f, -32.83f}},
      {202, {19.58f, -34.75f, 20.17f, -34.75f}},  // due east past Cape Agulhas
      {326, {51.08f, 11.00f, 51.17f, 11.75f}},    // into Cape Guardafui
      {389, {32.33f, 29.83f, 32.58f, 30.00f}},    // the head of the Gulf of Suez
      {400, {35.00f, 29.50f, 35.00f, 29.00f}},    // out of the head of the Gulf of Aqaba
      {403, {34.67f, 28.00f, 35.17f, 28.00f}},    // due east along 28.00 from the gulf's mouth
      {482, {59.58f, 21.92f, 59.83f, 22.42f}},    // into Ras al Hadd
      {483, {59.83f, 22.42f, 59.42f, 22.67f}},    // west-north-west to near Sur
      // out of Kuwait Bay to the mouth of the Shatt al-Arab and the head of the Gulf
      {526, {47.75f, 29.42f, 48.33f, 29.58f}},
      {527, {48.33f, 29.58f, 48.58f, 30.00f}},
      {528, {48.58f, 30.00f, 48.92f, 30.50f}},
      {621, {77.17f, 8.25f, 77.58f, 8.08f}},      // into Cape Comorin
      {626, {79.00f, 9.25f, 79.00f, 9.75f}},      // Palk Strait left open
      {692, {95.50f, 15.75f, 95.83f, 16.08f}},    // the block's last
  };
  // the vertices that begin and end each run of the waypoint tables
  b.landmarks = {
      // Greenland
      {12, true, -21.50f, 74.00f},
      {22, true, -18.42f, 76.75f},
      {33, true, -11.67f, 81.32f},
      {40, true, -24.83f, 80.92f},  // head of the fjord, records 36-40 in
      {49, true, -29.83f, 82.07f},  // head of Independence Fjord
      {53, true, -20.00f, 82.57f},
      {59, true, -36.00f, 83.65f},
      {68, true, -62.00f, 81.75f},
      {75, false, -67.67f, 80.08f},  // due east along 80.08 to the Humboldt Glacier
      {77, true, -65.67f, 79.20f},   // along the glacier's front
      {81, true, -73.00f, 78.17f},
      // Iceland
      {89, true, -22.75f, 63.83f},
      {97, true, -13.67f, 64.92f},
      {102, true, -16.25f, 66.50f},
      {110, true, -21.42f, 65.42f},
      {117, true, -24.33f, 65.50f},
      // the mainland
      {136, true, 12.33f, -6.00f},
      {151, true, 13.42f, -12.67f},
      {161, true, 11.75f, -17.42f},
      {173, true, 14.42f, -22.92f},
      {185, true, 16.42f, -28.58f},
      {195, true, 17.83f, -32.83f},
      {202, true, 20.17f, -34.75f},
      {214, true, 26.00f, -33.75f},
      {227, true, 31.25f, -29.58f},
      {237, true, 32.92f, -25.50f},
      {250, true, 34.67f, -20.50f},
      {266, true, 40.67f, -15.17f},
      {276, true, 40.17f, -10.17f},
      {287, true, 39.33f, -4.58f},
      {298, true, 42.92f, 0.00f},  // the east coast crosses the equator here
      {313, true, 48.50f, 5.42f},
      {326, true, 51.17f, 11.75f},
      {345, true, 43.25f, 12.42f},  // the African side of Bab-el-Mandeb
      {359, true, 38.58f, 18.00f},
      {374, true, 35.58f, 24.00f},
      {389, true, 32.58f, 30.00f},
      {402, true, 34.67f, 28.00f},
      {418, true, 39.08f, 21.50f},
      {438, true, 43.50f, 12.75f},  // the Arabian side of Bab-el-Mandeb
      {457, true, 52.25f, 15.58f},
      {473, true, 57.92f, 19.08f},
      {483, true, 59.42f, 22.67f},
      {495, true, 56.08f, 25.83f},
      {507, true, 51.25f, 24.25f},
      {514, true, 50.67f, 25.17f},
      {525, true, 47.75f, 29.42f},
      {536, true, 51.50f, 27.83f},
      {546, true, 56.25f, 27.00f},
      {558, true, 61.83f, 25.08f},
      {572, true, 67.42f, 23.92f},
      {581, true, 69.08f, 22.25f},
      {590, true, 72.33f, 22.25f},
      {598, true, 73.00f, 19.00f},
      {610, true, 74.83f, 13.00f},
      {621, true, 77.58f, 8.08f},
      {631, true, 79.75f, 11.75f},
      {644, true, 82.25f, 16.58f},
      {658, true, 87.00f, 20.75f},
      {668, true, 90.25f, 21.83f},
      {676, true, 92.50f, 20.67f},
      {692, true, 95.83f, 16.08f},
  };
  b.extremes = {
      {0, Side::North, {59, true, -36.00f, 83.65f}},
      {0, Side::West, {81, true, -73.00f, 78.17f}},    // Cape Alexander
      {0, Side::East, {692, true, 95.83f, 16.08f}},
      {1, Side::East, {33, true, -11.67f, 81.32f}},    // Nordostrundingen
      {1, Side::North, {59, true, -36.00f, 83.65f}},
      {2, Side::South, {0, false, -18.75f, 63.42f}},   // Iceland's southernmost
      {2, Side::North, {102, true, -16.25f, 66.50f}},  // and northernmost
      {5, Side::West, {0, false, 8.75f, -0.83f}},      // Cap Lopez
  };

  // 2,692 of 2,768 values on the grid; the other 76 are latitudes of 38
  // vertices: 36 on Greenland's east and north coasts, two of Shannon Island
  b.onGridShares = {{.span = {1, 692}, .percent = "97.3"}};
  b.offGridCounts = {
      {.span = {1, 692}, .axis = Axis::Both, .values = 76},
      {.span = {1, 81}, .axis = Axis::Lat, .values = 72},
      {.span = {119, 121}, .axis = Axis::Lat, .values = 4},
  };
  b.grid = {
      {.span = {1, 692}, .axis = Axis::Lon},
      // Iceland, Jan Mayen and the mainland lie wholly on the grid
      {.span = {82, 118}, .axis = Axis::Both},
      {.span = {122, 692}, .axis = Axis::Both},
  };
  b.offGridVertices = {{.span = {119, 121}, .axis = Axis::Lat, .ends = {120, 121}}};
  b.vertexCounts = {{.span = {1, 692}, .positions = 695, .distinct = 695}};
  b.uniqueVertices = {{.span = {1, 692}}};

  b.startRules = {{.span = {82, 121},
                   .rule = StartAt::WesternmostOnly,
                   .exceptions = {{119, StartAt::WesternmostNorthern}}}};
  // the southernmost vertices are both ends of record 202
  b.extremeSets = {
      {.span = {1, 692}, .side = Side::South, .points = {{19.58f, -34.75f}, {20.17f, -34.75f}}},
      // the Hafun peninsula is not drawn out: nothing of the Somali coast
      // reaches further east than Cape Guardafui
      {.span = {299, 345}, .side = Side::East, .points = {{51.17f, 11.75f}}},
      // the Gulf of Suez ends at (32.58, 30.00): nothing runs on across the isthmus
      {.span = {375, 402}, .side = Side::North, .points = {{32.58f, 30.00f}}},
  };
  // the mainland leaves the equator southward and comes back to it at one vertex
  b.lineCrossings = {{.span = {122, 692}, .axis = Axis::Lat, .value = 0.00f, .onEnds = {298}, .onStarts = {122}}};

  b.lengthRanges = {
      {.span = {1, 692}, .min = "0.25", .minAt = {114, 195}, .max = "4.84", .maxAt = {67}},
      {.span = {1, 81}, .min = "0.28", .max = "4.84", .maxAt = {67}},
      {.span = {82, 121}, .min = "0.25", .minAt = {114}, .max = "1.75"},
      {.span = {122, 692}, .min = "0.25", .minAt = {195}, .max = "1.50"},
  };
  b.medians = {
      {.span = {1, 692}, .value = "0.53"},
      {.span = {1, 81}, .value = "1.28"},
      {.span = {82, 121}, .value = "0.82"},
      {.span = {122, 692}, .value = "0.53"},
  };
  // the four longest, 4.50 to 4.84, on Greenland's north coast
  b.longer = {{.span = {1, 692}, .than = "4.50", .count = 4, .at = {49, 59, 61, 67}, .orEqual = true}};
  b.axisParallel = {{.span = {1, 692}, .either = 60}};
  b.due = {
      {11, Heading::North, -20.33f},
      {17, Heading::North, -19.42f},  // on the mainland side of Shannon Island
      {49, Heading::West, 82.07f},    // into Independence Fjord
      {75, Heading::East, 80.08f},
      {98, Heading::North, -13.67f},
      {119, Heading::South, -18.83f},
      {161, Heading::South, 11.75f},  // across the Cunene mouth
      {195, Heading::West, -32.83f},
      {202, Heading::East, -34.75f},
      {215, Heading::East, -33.75f},  // along the north shore of Algoa Bay
      {234, Heading::North, 32.92f},  // across the Mozambican border
      {281, Heading::North, 39.33f},  // the Rufiji delta
      {400, Heading::South, 35.00f},
      {403, Heading::East, 28.00f},
      {458, Heading::North, 52.25f},  // from Ras Fartak
      {626, Heading::North, 79.00f},
  };

  // straits stay open, at their narrowest as stated
  b.clearances = {
      // Bab-el-Mandeb: the African shore of the Gulf of Aden and the Red Sea
      // against the Arabian shore of the Red Sea and the south coast of Yemen
      {.a = {327, 359}, .b = {419, 457}, .distance = "0.41", .compare = Compare::Is},
      // Hormuz: the Arabian shore from Sur round Musandam against the
      // Iranian shore of the Gulf and the Gulf of Oman
      {.a = {484, 507}, .b = {537, 558}, .distance = "0.69", .compare = Compare::Is},
  };

  // capes are left turns, the heads of gulfs and bays right turns
  b.turnCounts = {
      {.span = {326, 327}, .side = T::Left, .above = 0, .count = 1},   // Cape Guardafui
      {.span = {388, 389}, .side = T::Right, .above = 0, .count = 1},  // head of the Gulf of Suez
      {.span = {399, 400}, .side = T::Right, .above = 0, .count = 1},  // head of the Gulf of Aqaba
      {.span = {482, 483}, .side = T::Left, .above = 0, .count = 1},   // Ras al Hadd
      {.span = {525, 526}, .side = T::Right, .above = 0, .count = 1},  // head of Kuwait Bay
      {.span = {528, 529}, .side = T::Right, .above = 0, .count = 1},  // head of the Persian Gulf
      {.span = {621, 622}, .side = T::Left, .above = 0, .count = 1},   // Cape Comorin
      {.span = {33, 34}, .side = T::Left, .above = 0, .count = 1},     // Nordostrundingen
  };

  // stated vertices without a record number, in the order the coast passes them
  b.ordered = {
      {.span = {1, 81},
       .points = {{-22.58f, 71.83f}, {-23.67f, 72.17f}, {-24.58f, 72.50f}, {-23.33f, 72.30f}, {-23.00f, 73.05f},
                  {-20.33f, 73.47f}, {-21.50f, 74.00f}, {-18.83f, 74.67f}, {-20.08f, 74.67f}, {-21.50f, 76.30f},
                  {-18.42f, 76.75f}, {-18.08f, 79.53f}, {-14.33f, 80.75f}, {-11.67f, 81.32f}, {-24.83f, 80.92f},
                  {-29.83f, 82.07f}, {-20.00f, 82.57f}, {-31.50f, 83.58f}, {-36.00f, 83.65f}, {-47.33f, 82.42f},
                  {-51.25f, 82.00f}, {-54.50f, 82.33f}, {-59.33f, 82.08f}, {-62.00f, 81.75f}, {-67.67f, 80.08f},
                  {-65.67f, 79.20f}, {-68.67f, 79.02f}, {-72.33f, 78.58f}, {-73.00f, 78.17f}}},
      // a ring's vertices are named by the segments they end, so Iceland's
      // list begins at the end of its first segment and closes on Latrabjarg
      {.span = {82, 117},
       .points = {{-23.58f, 65.42f}, {-22.08f, 65.42f}, {-24.00f, 64.75f}, {-22.00f, 64.25f},
                  {-22.75f, 63.83f}, {-18.75f, 63.42f}, {-13.67f, 64.92f}, {-14.75f, 66.33f}, {-16.25f, 66.50f},
                  {-17.58f, 66.00f}, {-19.67f, 65.83f}, {-20.25f, 66.08f}, {-21.42f, 65.42f}, {-23.00f, 66.42f},
                  {-23.75f, 65.83f}, {-24.33f, 65.50f}}},
      {.span = {122, 692},
       .points = {
           {9.33f, 0.00f},     {9.25f, -0.50f},    {8.75f, -0.83f},    {12.33f, -6.00f},   {13.42f, -8.67f},
           {13.00f, -9.17f},   {13.92f, -11.25f},  {13.42f, -12.67f},  {11.75f, -17.42f},  {13.92f, -21.67f},
           {14.42f, -22.92f},  {16.42f, -28.58f},  {18.33f, -32.58f},  {18.08f, -32.83f},  {17.83f, -32.83f},
           {18.42f, -33.83f},  {18.42f, -34.25f},  {18.75f, -34.08f},  {19.58f, -34.75f},  {20.17f, -34.75f},
           {22.08f, -34.17f},  {24.75f, -34.25f},  {25.75f, -34.00f},  {26.00f, -33.75f},  {29.58f, -31.67f},
           {31.25f, -29.58f},  {32.00f, -28.83f},  {32.42f, -28.58f},  {32.92f, -26.25f},  {32.58f, -26.08f},
           {32.92f, -25.50f},  {35.50f, -24.00f},  {35.50f, -22.50f},  {34.67f, -20.50f},  {36.25f, -18.83f},
           {37.33f, -17.50f},  {38.92f, -17.08f},  {40.67f, -15.17f},  {40.75f, -14.67f},  {40.42f, -13.00f},
           {40.50f, -10.50f},  {40.17f, -10.17f},  {39.42f, -8.83f},   {39.58f, -7.08f},   {38.75f, -6.08f},
           {39.08f, -5.08f},   {39.33f, -4.58f},   {39.58f, -4.17f},   {40.25f, -2.42f},   {40.67f, -2.50f},
           {41.50f, -1.75f},   {42.42f, -0.42f},   {42.92f, 0.00f},    {45.33f, 1.92f},    {48.50f, 5.42f},
           {51.00f, 10.42f},   {51.08f, 11.00f},   {51.17f, 11.75f},   {43.25f, 11.42f},   {42.92f, 11.67f},
           {43.42f, 11.92f},   {43.25f, 12.42f},   {39.50f, 15.58f},   {38.58f, 18.00f},   {37.33f, 19.25f},
           {37.25f, 19.67f},   {36.92f, 22.08f},   {35.58f, 24.00f},   {34.33f, 26.17f},   {34.00f, 26.67f},
           {32.33f, 29.83f},   {32.58f, 30.00f},   {34.17f, 27.75f},   {35.00f, 29.50f},   {35.00f, 29.00f},
           {34.67f, 28.00f},   {35.17f, 28.00f},   {36.42f, 26.17f},   {38.00f, 24.08f},   {39.00f, 22.75f},
           {39.08f, 21.50f},   {40.33f, 20.08f},   {41.00f, 19.17f},   {42.42f, 17.00f},   {42.67f, 15.67f},
           {43.17f, 13.25f},   {43.50f, 12.75f},   {44.92f, 12.83f},   {45.67f, 13.33f},   {49.17f, 14.50f},
           {51.25f, 15.25f},   {52.25f, 15.58f},   {56.33f, 17.92f},   {57.92f, 19.08f},   {57.75f, 19.50f},
           {58.08f, 20.42f},   {58.50f, 20.42f},   {59.58f, 21.92f},   {59.83f, 22.42f},   {59.42f, 22.67f},
           {56.42f, 24.75f},   {56.42f, 25.33f},   {56.50f, 26.08f},   {56.25f, 26.17f},   {56.08f, 25.83f},
           {55.33f, 25.25f},   {55.00f, 24.92f},   {52.75f, 24.17f},   {51.25f, 24.25f},   {51.33f, 26.08f},
           {50.67f, 25.17f},   {50.25f, 26.25f},   {50.08f, 26.67f},   {49.67f, 27.00f},   {47.75f, 29.42f},
           {48.33f, 29.58f},   {48.58f, 30.00f},   {48.92f, 30.50f},   {50.00f, 30.17f},   {50.67f, 29.25f},
           {51.08f, 28.75f},   {51.50f, 27.83f},   {52.58f, 27.42f},   {54.75f, 26.42f},   {56.25f, 27.00f},
           {56.75f, 27.00f},   {57.33f, 25.75f},   {61.83f, 25.08f},   {62.42f, 25.17f},   {63.50f, 25.25f},
           {64.67f, 25.17f},   {66.58f, 25.33f},   {66.83f, 25.00f},   {67.17f, 24.75f},   {67.42f, 23.92f},
           {68.33f, 23.50f},   {69.17f, 22.75f},   {70.33f, 22.92f},   {69.08f, 22.25f},   {70.58f, 20.75f},
           {71.17f, 20.75f},   {72.17f, 21.83f},   {72.33f, 22.25f},   {73.00f, 19.00f},   {73.25f, 17.00f},
           {73.75f, 15.50f},   {74.83f, 13.00f},   {75.83f, 11.17f},   {77.17f, 8.25f},    {77.58f, 8.08f},
           {79.00f, 9.25f},    {79.00f, 9.75f},    {79.33f, 10.25f},   {79.83f, 10.25f},   {79.83f, 10.83f},
           {79.75f, 11.75f},   {80.25f, 12.67f},   {80.33f, 13.25f},   {80.42f, 15.83f},   {81.00f, 15.75f},
           {81.17f, 16.17f},   {82.25f, 16.58f},   {87.00f, 20.75f},   {87.08f, 21.42f},   {88.17f, 22.08f},
           {88.33f, 21.50f},   {90.25f, 21.83f},   {91.42f, 22.75f},   {91.75f, 22.33f},   {92.00f, 21.50f},
           {92.50f, 20.67f},   {92.92f, 20.25f},   {93.75f, 19.50f},   {93.58f, 19.25f},   {93.83f, 18.83f},
           {94.25f, 16.08f},   {95.50f, 15.75f},   {95.83f, 16.08f}}},
  };

  // Segments the text states by both ends without their record numbers,
  // at the positions the plan gives them
  b.rows.insert(b.rows.end(), {
      {198, {18.42f, -33.83f, 18.42f, -34.25f}},  // due south along the Cape Peninsula
      {325, {51.00f, 10.42f, 51.08f, 11.00f}},    // across the base of Hafun
      {477, {58.08f, 20.42f, 58.50f, 20.42f}},    // Barr al Hikman along 20.42
      {534, {50.67f, 29.25f, 51.08f, 28.75f}},    // past Bushehr
      {547, {56.25f, 27.00f, 56.75f, 27.00f}},    // the north shore of the Strait of Hormuz
      {570, {66.83f, 25.00f, 67.17f, 24.75f}},    // past Karachi
      {586, {70.58f, 20.75f, 71.17f, 20.75f}},    // the south coast at Diu
      {627, {79.00f, 9.75f, 79.33f, 10.25f}},     // north along Palk Bay
      {628, {79.33f, 10.25f, 79.83f, 10.25f}},    // to Point Calimere
      {634, {80.25f, 12.67f, 80.33f, 13.25f}},    // past Chennai
      {641, {80.42f, 15.83f, 81.00f, 15.75f}},    // the Krishna delta
  });
  // the first and last of Greenland's off-grid latitudes
  b.landmarks.insert(b.landmarks.end(), {{3, true, -23.33f, 72.30f}, {78, true, -68.67f, 79.02f}});
  b.offGridCounts.insert(b.offGridCounts.end(), {{.span = {1, 3}, .axis = Axis::Lat, .values = 1},
                                                 {.span = {79, 81}, .axis = Axis::Lat, .values = 1}});
  b.extremeSets.insert(b.extremeSets.end(), {
      // Musandam's easternmost and northernmost vertices
      {.span = {491, 495}, .side = Side::East, .points = {{56.50f, 26.08f}}},
      {.span = {491, 495}, .side = Side::North, .points = {{56.25f, 26.17f}}},
      // Qatar's northern tip
      {.span = {508, 514}, .side = Side::North, .points = {{51.33f, 26.08f}}},
      // the southernmost vertex of the Iranian shore of the Gulf
      {.span = {537, 546}, .side = Side::South, .points = {{54.75f, 26.42f}}},
      // the heads of Greenland's fjords and bays, as far west as they reach
      {.span = {1, 3}, .side = Side::West, .points = {{-24.58f, 72.50f}}},
      {.span = {7, 8}, .side = Side::West, .points = {{-23.00f, 73.05f}}},
      {.span = {18, 22}, .side = Side::West, .points = {{-21.50f, 76.30f}}},
      {.span = {36, 43}, .side = Side::West, .points = {{-24.83f, 80.92f}}},
      // Greenland's east coast runs north between 18 W and 20 W to (-18.08, 79.53)
      {.span = {23, 29}, .side = Side::West, .points = {{-20.00f, 77.47f}, {-20.00f, 78.85f}}},
      {.span = {23, 29}, .side = Side::East, .points = {{-18.08f, 79.53f}}},
      // the notch between 23.67 W and 25.33 W
      {.span = {46, 48}, .side = Side::East, .points = {{-23.67f, 82.00f}}},
      {.span = {46, 48}, .side = Side::West, .points = {{-25.33f, 82.07f}}},
      // north from the headland south-east of Inhambane between 35.42 and 35.50
      {.span = {243, 244}, .side = Side::West, .points = {{35.42f, -23.25f}}},
      {.span = {243, 244}, .side = Side::East, .points = {{35.50f, -24.00f}, {35.50f, -22.50f}}},
      // Cape Comorin, the southern tip of India
      {.span = {582, 692}, .side = Side::South, .points = {{77.58f, 8.08f}}},
  });
  // due west from the cape at (-18.83, 74.67) into the bay at (-20.08, 74.67)
  b.rows.push_back({15, {-18.83f, 74.67f, -20.08f, 74.67f}});
  b.due.push_back({15, Heading::West, 74.67f});

  // the coasts that the waypoints give one way
  using H = Heading;
  b.headings.insert(b.headings.end(), {
      {.span = {23, 29}, .heading = H::North},    // north between 18 W and 20 W
      {.span = {30, 33}, .heading = H::North},    // north-east to Nordostrundingen
      {.span = {30, 33}, .heading = H::East},
      {.span = {50, 53}, .heading = H::East},     // back east along Independence Fjord's north shore
      {.span = {54, 59}, .heading = H::North},    // north-west along Peary Land
      {.span = {54, 59}, .heading = H::West},
      {.span = {69, 74}, .heading = H::South},    // south-west along Hall Basin and Kennedy Channel
      {.span = {69, 74}, .heading = H::West},
      {.span = {78, 81}, .heading = H::West},     // west along the southern shore of Kane Basin
      {.span = {90, 97}, .heading = H::East},     // Iceland's south coast eastward
      {.span = {103, 110}, .heading = H::West},   // its north coast westward
      {.span = {122, 136}, .heading = H::South},  // Gabon to the Congo mouth
      {.span = {152, 161}, .heading = H::South},  // southern Angola
      {.span = {162, 173}, .heading = H::South},  // the Skeleton Coast
      {.span = {174, 185}, .heading = H::South},  // the Namib coast
      {.span = {203, 214}, .heading = H::East},   // the south coast of South Africa
      {.span = {251, 266}, .heading = H::North},  // Sofala Bay to Mozambique Island
      {.span = {267, 276}, .heading = H::North},  // northern Mozambique
      {.span = {277, 287}, .heading = H::North},  // Tanzania
      {.span = {299, 313}, .heading = H::North},  // the Somali coast, north-east
      {.span = {299, 313}, .heading = H::East},
      {.span = {314, 326}, .heading = H::North},  // and north-north-east
      {.span = {346, 359}, .heading = H::North},  // Eritrea, north-west up the Red Sea
      {.span = {346, 359}, .heading = H::West},
      // Egypt, north-west to the head of the Gulf of Suez and on east to Suez
      {.span = {375, 389}, .heading = H::North},
      {.span = {375, 389}, .heading = H::West, .except = {389}},
      // south-east down the Arabian shore after due east along 28.00
      {.span = {403, 418}, .heading = H::South, .except = {403}},
      {.span = {439, 457}, .heading = H::East},   // the south coast of Yemen
      {.span = {496, 507}, .heading = H::West},   // the southern shore of the Persian Gulf
      {.span = {559, 572}, .heading = H::East},   // the Makran coast of Pakistan
      {.span = {591, 598}, .heading = H::South},  // southern Gujarat to Mumbai
      {.span = {599, 610}, .heading = H::South},  // the Konkan coast
      {.span = {611, 621}, .heading = H::South},  // the Malabar coast
      // the Coromandel coast north, but across the Krishna delta
      {.span = {632, 644}, .heading = H::North, .except = {641}},
      {.span = {645, 658}, .heading = H::East},   // Andhra Pradesh and Odisha
  });

  // capes turn to the left, the heads of bays, fjords and gulfs to the right
  const std::pair<int, T> bends[] = {
      {2, T::Right},    // the fjord reaching west to (-24.58, 72.50)
      {7, T::Right},    // the inlet to (-23.00, 73.05)
      {10, T::Left},    // the cape at (-20.33, 73.47)
      {12, T::Right},   // the bay at (-21.50, 74.00)
      {14, T::Left},    // the cape at (-18.83, 74.67)
      {15, T::Right},   // the bay at (-20.08, 74.67)
      {19, T::Right},   // the bay reaching west to (-21.50, 76.30)
      {22, T::Left},    // the cape at (-18.42, 76.75)
      {40, T::Right},   // the fjord reaching south-west to (-24.83, 80.92)
      {49, T::Right},   // the head of Independence Fjord
      {63, T::Right},   // the fjord at (-47.33, 82.42)
      {65, T::Right},   // the fjord at (-51.25, 82.00)
      {83, T::Right},   // Breidafjordur
      {85, T::Left},    // the tip of Snaefellsnes
      {89, T::Left},    // Reykjanes
      {100, T::Left},   // Langanes
      {108, T::Left},   // the Skagi peninsula
      {123, T::Left},   // Cap Lopez
      {195, T::Left},   // Cape Columbine
      {198, T::Left},   // the Cape of Good Hope
      {199, T::Right},  // the head of False Bay
      {211, T::Left},   // Cape St Francis
      {213, T::Left},   // Cape Recife
      {230, T::Left},   // Cape St Lucia
      {235, T::Right},  // the innermost vertex of Maputo Bay
      {242, T::Left},   // the headland south-east of Inhambane
      {291, T::Right},  // the corner of the bay before the Tana mouth
      {342, T::Right},  // the head of the Gulf of Tadjoura
      {395, T::Left},   // Ras Mohammed
      {457, T::Left},   // Ras Fartak
      {469, T::Left},   // Ras Sharbithat
      {473, T::Left},   // Ras Madrakah
      {493, T::Left},   // Musandam
      {507, T::Right},  // the corner between the Emirates and Qatar
      {511, T::Left},   // the northern tip of Qatar
      {514, T::Right},  // the Gulf of Salwa
      {578, T::Right},  // the head of the Gulf of Kutch
      {590, T::Right},  // the head of the Gulf of Khambhat
      {628, T::Left},   // Point Calimere
      {661, T::Right},  // in the Hooghly estuary
      {686, T::Left},   // Cape Negrais
  };
  for (const auto& [at, side] : bends)
    b.turnCounts.push_back({.span = {at, at + 1}, .side = side, .above = 0, .count = 1});
  // Maputo Bay's innermost vertex
  b.extremeSets.push_back({.span = {235, 237}, .side = Side::West, .points = {{32.58f, -26.08f}}});
  return b;
}

}  // namespace kes::outline_check
