// Block 5: the islands of the Canadian Arctic from Baffin Island to Banks
// Island, the Commander and Aleutian Islands on both sides of the 180-degree
// meridian and the other North Pacific islands as far as Vancouver Island,
// and the first 104 segments of the Greenland ring.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;
using T = TurnSide;

BlockFacts FactsBlock05() {
  BlockFacts b;
  b.block = 5;
  b.count = 632;
  b.lonMin = -178.25f, b.lonMax = 173.33f, b.latMin = 48.33f, b.latMax = 83.08f;
  // every longitude on the 5-minute grid; latitudes off it in the rings of
  // the Canadian Arctic, on Tanaga and Unalaska, and on Greenland's west coast
  b.values = {true, {{1, 449, false, true}, {455, 456, false, true}, {467, 468, false, true}, {529, 632, false, true}}};
  // the first segment begins a ring of its own; the last stops inside
  // Greenland, which block 6 carries on
  b.joins = {{-90.00f, 71.75f, -89.00f, 71.33f}, {-21.75f, 71.42f, -22.58f, 71.83f}, false, true};
  b.chains = {
      {1, 112, K::Ring, -90.00f, 71.75f, -90.00f, -61.42f, 61.92f, 73.83f},       // Baffin Island
      {113, 122, K::Ring, -80.50f, 73.75f, -80.83f, -76.42f, 72.83f, 73.83f},     // Bylot Island
      {123, 128, K::Ring, -96.58f, 75.00f, -96.58f, -93.75f, 74.67f, 75.55f},     // Cornwallis Island
      {129, 156, K::Ring, -96.17f, 77.03f, -96.25f, -79.83f, 74.42f, 77.03f},     // Devon Island
      {157, 176, K::Ring, -95.00f, 80.00f, -95.00f, -85.92f, 78.17f, 81.25f},     // Axel Heiberg Island
      {177, 237, K::Ring, -90.50f, 81.50f, -90.50f, -61.17f, 76.17f, 83.08f},     // Ellesmere Island
      {238, 240, K::Ring, -99.50f, 79.90f, -99.50f, -97.67f, 79.75f, 80.17f},     // Meighen Island
      {241, 263, K::Ring, -106.33f, 79.20f, -106.33f, -95.42f, 77.75f, 79.38f},   // Ellef and Amund Ringnes
      {264, 269, K::Ring, -97.00f, 77.67f, -97.00f, -92.33f, 77.35f, 77.83f},     // Cornwall Island
      {270, 274, K::Ring, -105.67f, 77.67f, -105.67f, -104.00f, 77.08f, 77.75f},  // Lougheed Island
      {275, 290, K::Ring, -105.00f, 76.58f, -105.00f, -97.83f, 75.07f, 76.70f},   // Bathurst Island
      {291, 293, K::Ring, -104.75f, 75.12f, -104.75f, -103.58f, 75.12f, 75.47f},  // Byam Martin Island
      {294, 312, K::Ring, -102.92f, 72.92f, -102.92f, -96.25f, 71.33f, 74.13f},   // Prince of Wales Island
      {313, 319, K::Ring, -113.75f, 78.25f, -113.75f, -108.92f, 78.17f, 78.58f},  // Borden Island
      {320, 323, K::Ring, -115.50f, 77.92f, -115.50f, -114.08f, 77.70f, 78.08f},  // Brock Island
      {324, 330, K::Ring, -113.58f, 77.75f, -113.58f, -110.00f, 77.33f, 78.03f},  // Mackenzie King Island
      {331, 335, K::Ring, -119.50f, 75.58f, -119.50f, -117.75f, 75.48f, 76.13f},  // Eglinton Island
      {336, 351, K::Ring, -124.17f, 76.25f, -124.17f, -115.50f, 75.83f, 77.58f},  // Prince Patrick Island
      {352, 381, K::Ring, -117.75f, 75.25f, -117.75f, -105.67f, 74.42f, 76.80f},  // Melville Island
      {382, 430, K::Ring, -119.00f, 71.60f, -119.00f, -100.67f, 68.58f, 73.70f},  // Victoria Island
      {431, 449, K::Ring, -125.25f, 72.08f, -125.25f, -115.08f, 71.08f, 74.50f},  // Banks Island
      // Bering Island, one line along its length
      {450, 450, K::Stroke, 165.83f, 55.25f, 165.83f, 166.67f, 54.67f, 55.25f, Vertex{166.67f, 54.67f}},
      {451, 454, K::Ring, 172.50f, 52.92f, 172.50f, 173.33f, 52.75f, 53.00f},  // Attu Island
      // Tanaga Island, an open V
      {455, 456, K::Stroke, -178.25f, 51.92f, -178.25f, -177.83f, 51.58f, 51.92f, Vertex{-178.08f, 51.58f}},
      {457, 459, K::Ring, -176.92f, 51.67f, -176.92f, -176.33f, 51.67f, 51.92f},  // Adak Island
      // Atka Island, two segments along its length
      {460, 461, K::Stroke, -174.83f, 52.08f, -174.83f, -174.17f, 52.08f, 52.42f, Vertex{-174.17f, 52.42f}},
      {462, 466, K::Ring, -169.17f, 52.75f, -169.17f, -168.00f, 52.75f, 53.58f},  // Umnak Island
      {467, 472, K::Ring, -167.67f, 53.33f, -167.67f, -166.42f, 53.33f, 54.00f},  // Unalaska Island
      {473, 479, K::Ring, -171.75f, 63.67f, -171.75f, -168.83f, 63.08f, 63.67f},  // St. Lawrence Island
      {480, 486, K::Ring, -167.42f, 60.17f, -167.42f, -165.50f, 59.83f, 60.33f},  // Nunivak Island
      {487, 497, K::Ring, -154.83f, 57.25f, -154.83f, -152.08f, 56.75f, 58.42f},  // Kodiak with Afognak
      {498, 509, K::Ring, -133.08f, 54.17f, -133.08f, -131.00f, 52.00f, 54.17f},  // Haida Gwaii
      {510, 528, K::Ring, -128.33f, 50.67f, -128.33f, -123.17f, 48.33f, 50.83f},  // Vancouver Island
      // Greenland's first 104 segments; the whole ring spans -73.00 to
      // -11.67 and 59.83 to 83.65, its part in this block reaches east to
      // -21.75 on the east coast and north to Cape Alexander
      {529, 632, K::Continued, -73.00f, 78.17f, -73.00f, -21.75f, 59.83f, 78.17f},
  };

  b.rows = {
      {1, {-90.00f, 71.75f, -89.00f, 71.33f}},      // Baffin Island's first
      {112, {-90.00f, 72.33f, -90.00f, 71.75f}},    // and its last, due south into the start
      {113, {-80.50f, 73.75f, -80.83f, 73.42f}},    // Bylot Island's first, from its north-western corner
      {129, {-96.17f, 77.03f, -96.25f, 76.67f}},    // Devon Island's first, from its northernmost vertex
      {176, {-95.00f, 80.45f, -95.00f, 80.00f}},    // Axel Heiberg Island's last, due south into the start
      {177, {-90.50f, 81.50f, -90.00f, 81.00f}},    // Ellesmere Island's first
      {231, {-76.83f, 83.05f, -80.75f, 82.92f}},    // the block's longest
      {235, {-86.67f, 82.13f, -86.67f, 81.92f}},    // the block's shortest
      {238, {-99.50f, 79.90f, -97.67f, 79.75f}},    // Meighen Island, a triangle
      {239, {-97.67f, 79.75f, -98.83f, 80.17f}},
      {240, {-98.83f, 80.17f, -99.50f, 79.90f}},
      {450, {165.83f, 55.25f, 166.67f, 54.67f}},    // Bering Island
      {454, {172.83f, 53.00f, 172.50f, 52.92f}},    // Attu Island's last
      {455, {-178.25f, 51.92f, -177.83f, 51.78f}},  // Tanaga Island, an open V
      {456, {-177.83f, 51.78f, -178.08f, 51.58f}},
      {473, {-171.75f, 63.67f, -171.75f, 63.33f}},  // St. Lawrence Island's first, due south
      {528, {-127.92f, 50.83f, -128.33f, 50.67f}},  // Vancouver Island's last
      {529, {-73.00f, 78.17f, -71.67f, 77.87f}},    // Greenland's first, from Cape Alexander
      {588, {-45.17f, 60.17f, -43.92f, 59.83f}},    // to Cape Farewell
      {632, {-21.75f, 71.42f, -22.58f, 71.83f}},    // the block's last
      // rings and strokes the chain table gives vertex by vertex
      {291, {-104.75f, 75.12f, -103.58f, 75.13f}},  // Byam Martin Island, a triangle
      {292, {-103.58f, 75.13f, -104.25f, 75.47f}},
      {293, {-104.25f, 75.47f, -104.75f, 75.12f}},
      {320, {-115.50f, 77.92f, -114.83f, 77.70f}},  // Brock Island
      {321, {-114.83f, 77.70f, -114.08f, 77.75f}},
      {322, {-114.08f, 77.75f, -114.25f, 78.08f}},
      {323, {-114.25f, 78.08f, -115.50f, 77.92f}},
      {451, {172.50f, 52.92f, 172.92f, 52.75f}},    // Attu Island
      {452, {172.92f, 52.75f, 173.33f, 52.83f}},
      {453, {173.33f, 52.83f, 172.83f, 53.00f}},
      {457, {-176.92f, 51.67f, -176.33f, 51.75f}},  // Adak Island, a triangle
      {458, {-176.33f, 51.75f, -176.75f, 51.92f}},
      {459, {-176.75f, 51.92f, -176.92f, 51.67f}},
      {460, {-174.83f, 52.08f, -174.33f, 52.17f}},  // Atka Island
      {461, {-174.33f, 52.17f, -174.17f, 52.42f}},
      {462, {-169.17f, 52.75f, -168.00f, 53.33f}},  // Umnak Island: north-east, north, west
      {463, {-168.00f, 53.33f, -168.00f, 53.58f}},
      {464, {-168.00f, 53.58f, -168.50f, 53.50f}},
      {467, {-167.67f, 53.33f, -166.42f, 53.70f}},  // Unalaska Island: east-north-east, north, west, south
      {468, {-166.42f, 53.70f, -166.42f, 54.00f}},
      {469, {-166.42f, 54.00f, -167.17f, 54.00f}},
      {470, {-167.17f, 54.00f, -167.17f, 53.67f}},
      {331, {-119.50f, 75.58f, -118.50f, 75.48f}},  // Eglinton Island: east, north-east to its tip
      {332, {-118.50f, 75.48f, -117.75f, 76.13f}},
      // Lougheed Island: east to the south-east tip, north-west and north,
      // west back to the start
      {274, {-104.75f, 77.75f, -105.67f, 77.67f}},
      // Baffin Island: in and out of Home Bay, whose head runs along -68.08
      {72, {-66.75f, 68.08f, -68.08f, 68.50f}},
      {73, {-68.08f, 68.50f, -68.08f, 69.00f}},
      {74, {-68.08f, 69.00f, -66.75f, 69.17f}},
      // Ellesmere Island: due north along -75.00 from 78.50 and along -61.17
      // from 82.20; due west along 83.08 from Cape Columbia
      {213, {-75.00f, 78.50f, -75.00f, 79.00f}},
      {223, {-61.17f, 82.20f, -61.17f, 82.42f}},
      {228, {-69.75f, 83.08f, -72.50f, 83.08f}},
      // Greenland: the wedge into Inglefield Gulf; due west to Aasiaat; due
      // south along -52.00 to the mouth of the fjord at Nuuk; due east past
      // Tasiilaq
      {532, {-70.00f, 77.58f, -68.42f, 77.35f}},
      {533, {-68.42f, 77.35f, -70.00f, 77.25f}},
      {569, {-51.00f, 68.58f, -52.58f, 68.58f}},
      {577, {-52.00f, 64.92f, -52.00f, 64.33f}},
      {603, {-38.50f, 65.67f, -37.00f, 65.67f}},
  };

  // the vertices that begin and end each run of the waypoint tables
  b.landmarks = {
      // Baffin Island
      {8, true, -79.83f, 69.58f},
      {21, true, -74.58f, 66.17f},
      {35, true, -71.92f, 63.75f},
      {43, true, -66.17f, 61.92f},  // the south-eastern end of the Meta Incognita Peninsula
      {52, true, -64.50f, 62.92f},
      {66, true, -61.42f, 66.67f},  // Cape Dyer
      {81, true, -74.00f, 71.75f},
      {89, true, -81.17f, 72.17f},
      {96, true, -85.50f, 73.00f},
      {104, true, -85.50f, 73.53f},
      {105, true, -84.00f, 73.80f},  // the cape of the Brodeur Peninsula
      // Ellesmere Island
      {182, true, -77.67f, 80.92f},  // the head of Greely Fiord
      {186, true, -85.83f, 80.42f},
      {199, true, -89.50f, 76.42f},
      {205, true, -81.00f, 76.17f},  // the ring's southernmost vertex
      {207, true, -77.75f, 76.83f},
      {227, true, -69.75f, 83.08f},  // Cape Columbia
      // Victoria Island
      {390, true, -116.75f, 70.12f},
      {403, true, -101.50f, 69.30f},
      {415, true, -105.00f, 73.70f},
      // Greenland
      {539, true, -66.58f, 75.92f},  // Cape York
      {553, true, -55.75f, 71.68f},  // the western cape of Svartenhuk
      {554, true, -55.25f, 71.42f},
      {568, true, -51.00f, 68.58f},
      {576, true, -52.00f, 64.92f},
      {594, true, -42.42f, 62.67f},  // the jog west
      {599, true, -41.00f, 65.17f},  // the notch
      {600, true, -40.00f, 65.08f},
      {610, true, -31.33f, 68.17f},
      {618, true, -22.50f, 70.08f},  // the south side of the mouth of Scoresby Sund
      {621, true, -26.33f, 70.17f},  // its inner end
      {631, true, -21.75f, 71.42f},
  };

  b.extremes = {
      {0, Side::West, {455, false, -178.25f, 51.92f}},  // Tanaga Island
      {0, Side::East, {452, true, 173.33f, 52.83f}},    // Attu Island
      {0, Side::South, {0, false, -123.67f, 48.33f}},   // Vancouver Island
      {1, Side::South, {43, true, -66.17f, 61.92f}},
      {1, Side::East, {66, true, -61.42f, 66.67f}},     // Cape Dyer
      {4, Side::North, {129, false, -96.17f, 77.03f}},
      {6, Side::South, {205, true, -81.00f, 76.17f}},
      {7, Side::East, {238, true, -97.67f, 79.75f}},
      {7, Side::North, {239, true, -98.83f, 80.17f}},
      {8, Side::East, {0, false, -95.42f, 78.30f}},     // the east tip of Amund Ringnes
      {9, Side::East, {0, false, -92.33f, 77.57f}},
      {10, Side::South, {0, false, -104.00f, 77.08f}},  // the south-east tip
      {10, Side::East, {0, false, -104.00f, 77.08f}},
      {12, Side::North, {292, true, -104.25f, 75.47f}},
      {13, Side::South, {0, false, -99.00f, 71.33f}},   // the south tip
      {13, Side::North, {0, false, -97.75f, 74.13f}},   // the north tip
      {14, Side::East, {0, false, -108.92f, 78.38f}},
      {16, Side::South, {0, false, -111.75f, 77.33f}},
      {16, Side::East, {0, false, -110.00f, 78.03f}},
      {17, Side::South, {331, true, -118.50f, 75.48f}},
      {17, Side::East, {332, true, -117.75f, 76.13f}},  // the north-east tip
      {18, Side::East, {0, false, -115.50f, 77.33f}},
      {18, Side::North, {0, false, -116.75f, 77.58f}},
      {19, Side::South, {0, false, -112.75f, 74.42f}},
      {19, Side::East, {0, false, -105.67f, 75.87f}},
      {19, Side::North, {0, false, -109.17f, 76.80f}},  // the tip of the north-east peninsula
      {20, Side::South, {0, false, -113.08f, 68.58f}},
      {20, Side::East, {0, false, -100.67f, 70.22f}},
      {20, Side::North, {415, true, -105.00f, 73.70f}},
      {21, Side::South, {0, false, -123.08f, 71.08f}},  // the south tip
      {21, Side::East, {0, false, -115.08f, 73.50f}},   // the east tip
      {21, Side::North, {0, false, -121.17f, 74.50f}},
      {23, Side::East, {452, true, 173.33f, 52.83f}},
      {29, Side::East, {0, false, -168.83f, 63.33f}},
      {30, Side::South, {0, false, -166.17f, 59.83f}},
      {30, Side::North, {0, false, -166.08f, 60.33f}},
      {31, Side::South, {0, false, -154.08f, 56.75f}},  // the southern end of Kodiak
      {31, Side::East, {0, false, -152.08f, 58.17f}},   // the east end of Afognak
      {32, Side::North, {498, false, -133.08f, 54.17f}},  // the north-western corner
      {32, Side::South, {0, false, -131.00f, 52.00f}},    // the southern tip, also the easternmost
      {32, Side::East, {0, false, -131.00f, 52.00f}},
      {33, Side::South, {0, false, -123.67f, 48.33f}},
      {33, Side::East, {0, false, -123.17f, 48.50f}},     // the south-eastern corner
      {33, Side::North, {528, false, -127.92f, 50.83f}},
      {34, Side::South, {588, true, -43.92f, 59.83f}},    // Cape Farewell
  };

  // 2,202 of 2,528 values on the grid; the other 326 are latitudes of 163
  // vertices: 146 in the rings of the Canadian Arctic, 51.78 on Tanaga and
  // 53.70 on Unalaska, and 15 on Greenland's west coast between Cape
  // Alexander and Disko Bay
  b.onGridShares = {{.span = {1, 632}, .percent = "87.1"}};
  b.grid = {{.span = {1, 632}, .axis = Axis::Lon}};
  b.offGridCounts = {
      {.span = {1, 632}, .axis = Axis::Both, .values = 326},
      {.span = {1, 449}, .axis = Axis::Lat, .values = 292},
      {.span = {450, 528}, .axis = Axis::Lat, .values = 4},
      {.span = {529, 568}, .axis = Axis::Lat, .values = 30},
      {.span = {529, 632}, .axis = Axis::Lat, .values = 30},
  };
  // every one of the 21 rings of the Canadian Arctic has some
  for (const Span ring : {Span{1, 112},    Span{113, 122}, Span{123, 128}, Span{129, 156}, Span{157, 176},
                          Span{177, 237},  Span{238, 240}, Span{241, 263}, Span{264, 269}, Span{270, 274},
                          Span{275, 290},  Span{291, 293}, Span{294, 312}, Span{313, 319}, Span{320, 323},
                          Span{324, 330},  Span{331, 335}, Span{336, 351}, Span{352, 381}, Span{382, 430},
                          Span{431, 449}})
    b.offGridCounts.push_back({.span = ring, .axis = Axis::Lat, .values = 2, .atLeast = true});
  b.offGridVertices = {{.span = {450, 528}, .axis = Axis::Lat, .ends = {455, 467}}};
  b.offGridValues = {{.span = {450, 528}, .axis = Axis::Lat, .values = {51.78f, 53.70f}}};

  // 636 distinct vertices: no vertex twice in a chain but a ring's closing
  // one, none in two chains
  b.vertexCounts = {{.span = {1, 632}, .positions = 636, .distinct = 636}};
  b.uniqueVertices = {{.span = {1, 632}}};

  // rings begin at a vertex of smallest longitude, the only one there but
  // where two share it (the southern one on Baffin and Axel Heiberg, the
  // northern one on St. Lawrence); Bylot and Devon at their north-western
  // corner, just before the westernmost; strokes at their western end
  b.startRules = {{.span = {1, 632},
                   .rule = StartAt::WesternmostOnly,
                   .exceptions = {{1, StartAt::WesternmostSouthern},
                                  {113, StartAt::BeforeWesternmost},
                                  {129, StartAt::BeforeWesternmost},
                                  {157, StartAt::WesternmostSouthern},
                                  {473, StartAt::WesternmostNorthern}}}};

  // 0.21 (235) to 3.92 (231), both on Ellesmere Island; medians 1.00, 1.09
  // in the Canadian Arctic, 0.60 in the North Pacific, 0.91 on Greenland
  b.lengths = LengthFact{21, 235, 392, 231};
  b.lengthRanges = {
      {.span = {1, 632}, .min = "0.21", .minAt = {235}, .max = "3.92", .maxAt = {231}},
      {.span = {612, 618}, .min = "0.75", .max = "1.27"},  // the Blosseville Coast
  };
  b.medians = {
      {.span = {1, 632}, .value = "1.00"},
      {.span = {1, 449}, .value = "1.09"},
      {.span = {450, 528}, .value = "0.60"},
      {.span = {529, 632}, .value = "0.91"},
  };
  b.axisParallel = {{.span = {1, 632}, .either = 65}};
  b.due = {
      {73, Heading::North, -68.08f},   // the head of Home Bay
      {112, Heading::South, -90.00f},
      {162, Heading::East, 78.17f},    // Axel Heiberg's south coast
      {166, Heading::North, -85.92f},  // on Eureka Sound
      {173, Heading::West, 81.25f},    // the north coast
      {176, Heading::South, -95.00f},
      {199, Heading::South, -89.50f},  // Ellesmere's south-west corner
      {213, Heading::North, -75.00f},
      {223, Heading::North, -61.17f},
      {228, Heading::West, 83.08f},
      {280, Heading::East, 75.07f},    // Bathurst Island's south coast
      {283, Heading::North, -98.00f},  // and its east coast
      {463, Heading::North, -168.00f},
      {468, Heading::North, -166.42f},
      {469, Heading::West, 54.00f},
      {470, Heading::South, -167.17f},
      {473, Heading::South, -171.75f},
      {542, Heading::East, 76.17f},    // the head of Melville Bay
      {569, Heading::West, 68.58f},    // to Aasiaat
      {574, Heading::South, -53.50f},
      {577, Heading::South, -52.00f},
      {603, Heading::East, 65.67f},    // past Tasiilaq
      {611, Heading::East, 68.17f},
      {622, Heading::North, -26.33f},  // the inner end of Scoresby Sund
      {631, Heading::North, -21.75f},  // Liverpool Land
  };

  // Ellesmere's easternmost longitude and northernmost latitude are each
  // reached by both ends of one segment; Nunivak's east end runs due north
  b.extremeSets = {
      {.span = {177, 237}, .side = Side::East, .points = {{-61.17f, 82.20f}, {-61.17f, 82.42f}}},
      {.span = {177, 237}, .side = Side::North, .points = {{-69.75f, 83.08f}, {-72.50f, 83.08f}}},
      {.span = {1, 632}, .side = Side::North, .points = {{-69.75f, 83.08f}, {-72.50f, 83.08f}}},
      {.span = {1, 112}, .side = Side::West, .points = {{-90.00f, 71.75f}, {-90.00f, 72.33f}}},
      {.span = {157, 176}, .side = Side::West, .points = {{-95.00f, 80.00f}, {-95.00f, 80.45f}}},
      {.span = {473, 479}, .side = Side::West, .points = {{-171.75f, 63.67f}, {-171.75f, 63.33f}}},
      {.span = {480, 486}, .side = Side::East, .points = {{-165.50f, 60.00f}, {-165.50f, 60.25f}}},
      // Bering Island and Attu Island lie wholly east of the meridian,
      // Tanaga to St. Lawrence wholly west of it
      {.span = {450, 454}, .side = Side::West, .points = {{165.83f, 55.25f}}},
      {.span = {455, 479}, .side = Side::East, .points = {{-166.42f, 53.70f}, {-166.42f, 54.00f}}},
  };
  // nothing is drawn across the map between Attu and Tanaga: no segment
  // runs from one side of the meridian to the other
  b.lineCrossings = {{.span = {1, 632}, .axis = Axis::Lon, .value = 0.00f}};

  // neighbouring chains come as close as 0.15: Axel Heiberg and Ellesmere
  // across Eureka Sound, Borden and Mackenzie King
  b.clearances = {
      {.a = {1, 632}, .b = {1, 632}, .distance = "0.15", .compare = Compare::Is, .otherChainsOnly = true},
      {.a = {157, 176}, .b = {177, 237}, .distance = "0.15", .compare = Compare::Is},
      {.a = {313, 319}, .b = {324, 330}, .distance = "0.15", .compare = Compare::Is},
  };

  // wedges and capes: 18 vertices turn back to the right by more than 140
  // degrees, the sharpest the head of Greely Fiord (174); 37 to the left, as
  // at the cape of the Brodeur Peninsula (169)
  b.turnCounts = {
      {.span = {1, 632}, .side = T::Right, .above = 140, .count = 18},
      {.span = {1, 632}, .side = T::Left, .above = 140, .count = 37},
  };
  b.turns = {{182, T::Right, "174"}, {105, T::Left, "169"}};
  b.sharpestTurns = {{.span = {1, 632}, .pos = 182, .side = T::Right}};

  // stated vertices without a position, in the order the coast passes them
  // (a ring's list begins at the end of its first segment)
  b.ordered = {
      {.span = {1, 112},
       .points = {{-85.75f, 70.08f}, {-79.83f, 69.58f}, {-78.08f, 70.25f}, {-76.17f, 68.67f}, {-74.58f, 66.17f},
                  {-73.67f, 65.67f}, {-78.58f, 64.67f}, {-71.92f, 63.75f}, {-66.17f, 61.92f}, {-68.92f, 63.83f},
                  {-64.50f, 62.92f}, {-67.17f, 66.42f}, {-63.83f, 65.00f}, {-61.42f, 66.67f}, {-66.75f, 68.08f},
                  {-66.75f, 69.17f}, {-74.00f, 71.75f}, {-74.33f, 72.58f}, {-81.17f, 72.17f}, {-81.67f, 73.83f},
                  {-85.50f, 73.00f}, {-85.33f, 71.67f}, {-85.50f, 73.53f}, {-84.00f, 73.80f}, {-90.00f, 72.33f},
                  {-90.00f, 71.75f}}},
      {.span = {157, 176}, .points = {{-87.67f, 79.75f}, {-95.00f, 80.00f}}},  // past an inlet on Eureka Sound
      {.span = {177, 237},
       .points = {{-88.25f, 80.67f}, {-77.67f, 80.92f}, {-85.83f, 80.42f}, {-86.67f, 79.87f}, {-84.58f, 78.87f},
                  {-87.58f, 78.17f}, {-85.58f, 77.92f}, {-87.00f, 77.25f}, {-89.50f, 76.42f}, {-81.00f, 76.17f},
                  {-77.75f, 76.83f}, {-79.25f, 77.25f}, {-75.00f, 79.00f}, {-61.17f, 82.42f}, {-69.75f, 83.08f},
                  {-72.50f, 83.08f}, {-76.83f, 83.05f}, {-86.67f, 81.92f}, {-90.50f, 81.50f}}},
      {.span = {241, 263},
       .points = {{-95.42f, 78.30f}, {-98.00f, 78.90f}, {-100.00f, 78.88f}, {-106.33f, 79.20f}}},
      {.span = {264, 269}, .points = {{-92.33f, 77.57f}, {-92.50f, 77.80f}, {-97.00f, 77.67f}}},
      {.span = {270, 274}, .points = {{-104.00f, 77.08f}, {-104.75f, 77.75f}, {-105.67f, 77.67f}}},
      {.span = {275, 290}, .points = {{-102.00f, 76.00f}, {-105.00f, 76.58f}}},
      {.span = {294, 312},
       .points = {{-99.00f, 71.33f}, {-98.08f, 73.17f}, {-97.75f, 74.13f}, {-100.50f, 73.03f}, {-102.92f, 72.92f}}},
      {.span = {313, 319}, .points = {{-108.92f, 78.38f}, {-113.75f, 78.25f}}},
      {.span = {324, 330}, .points = {{-111.75f, 77.33f}, {-110.00f, 78.03f}, {-113.58f, 77.75f}}},
      {.span = {336, 351}, .points = {{-117.50f, 76.30f}, {-115.50f, 77.33f}, {-116.75f, 77.58f}, {-124.17f, 76.25f}}},
      {.span = {352, 381},
       .points = {{-113.25f, 74.92f}, {-112.75f, 74.42f}, {-106.17f, 75.03f}, {-105.67f, 75.87f}, {-109.17f, 76.80f},
                  {-109.42f, 75.50f}, {-117.75f, 75.25f}}},
      {.span = {382, 430},
       .points = {{-117.75f, 71.37f}, {-118.08f, 71.03f}, {-112.67f, 70.42f}, {-116.75f, 70.12f}, {-113.08f, 68.58f},
                  {-106.00f, 69.50f}, {-105.08f, 69.15f}, {-101.50f, 69.30f}, {-102.00f, 69.67f}, {-100.67f, 70.22f},
                  {-105.00f, 73.70f}, {-108.00f, 72.67f}, {-113.25f, 72.72f}, {-114.83f, 73.30f}, {-119.00f, 71.60f}}},
      {.span = {431, 449},
       .points = {{-123.08f, 71.08f}, {-115.08f, 73.50f}, {-121.17f, 74.50f}, {-124.42f, 74.08f}, {-125.25f, 72.08f}}},
      {.span = {473, 479}, .points = {{-171.75f, 63.33f}, {-168.83f, 63.33f}, {-171.75f, 63.67f}}},
      {.span = {480, 486},
       .points = {{-166.17f, 59.83f}, {-165.50f, 60.00f}, {-165.50f, 60.25f}, {-166.08f, 60.33f}, {-167.42f, 60.17f}}},
      {.span = {487, 497},
       .points = {{-154.08f, 56.75f}, {-152.50f, 57.83f}, {-153.00f, 57.92f}, {-152.08f, 58.17f}, {-152.50f, 58.42f},
                  {-154.83f, 57.25f}}},
      {.span = {498, 509}, .points = {{-131.00f, 52.00f}, {-131.67f, 54.08f}, {-133.08f, 54.17f}}},
      {.span = {510, 528},
       .points = {{-123.67f, 48.33f}, {-123.17f, 48.50f}, {-125.50f, 50.25f}, {-127.92f, 50.83f}, {-128.33f, 50.67f}}},
      {.span = {529, 632},
       .points = {{-73.00f, 78.17f}, {-71.67f, 77.87f}, {-70.00f, 77.58f}, {-68.42f, 77.35f}, {-70.00f, 77.25f},
                  {-71.17f, 77.02f}, {-68.75f, 76.60f}, {-69.50f, 76.38f}, {-66.58f, 75.92f}, {-56.50f, 74.50f},
                  {-55.83f, 72.58f}, {-55.75f, 71.68f}, {-55.25f, 71.42f}, {-53.33f, 71.75f}, {-51.58f, 71.00f},
                  {-51.25f, 70.50f}, {-54.58f, 70.25f}, {-54.83f, 69.67f}, {-53.67f, 69.30f}, {-52.17f, 69.47f},
                  {-51.25f, 69.92f}, {-50.75f, 69.33f}, {-51.00f, 68.58f}, {-52.58f, 68.58f}, {-53.75f, 67.00f},
                  {-52.00f, 64.92f}, {-52.00f, 64.33f}, {-49.50f, 61.92f}, {-48.00f, 60.83f}, {-45.17f, 60.17f},
                  {-43.92f, 59.83f}, {-42.42f, 62.67f}, {-41.00f, 65.17f}, {-40.00f, 65.08f}, {-38.50f, 65.67f},
                  {-37.00f, 65.67f}, {-31.33f, 68.17f}, {-22.50f, 70.08f}, {-26.33f, 70.17f}, {-25.25f, 70.67f},
                  {-25.50f, 71.17f}, {-24.50f, 71.33f}, {-24.00f, 70.58f}, {-21.83f, 70.50f}, {-21.75f, 71.42f},
                  {-22.58f, 71.83f}}},
  };

  // stated without a position, at the positions the plan gives them
  b.landmarks.insert(b.landmarks.end(), {
      {252, true, -95.42f, 78.30f},   // the east tip of Amund Ringnes
      {255, true, -98.00f, 78.90f},   // into Hassel Sound
      {256, true, -98.50f, 77.93f},   // its head
      {258, true, -100.00f, 78.88f},  // and out of it
      {372, true, -109.42f, 75.50f},  // the head of Melville Island's deep northern bay
  });
  // Hassel Sound's head stops 0.15 short of the south coast
  b.clearances.push_back({.a = {256, 257}, .b = {245, 251}, .distance = "0.15", .compare = Compare::Is});
  b.due.push_back({483, Heading::North, -165.50f});  // Nunivak's east end
  // the south-east coast of Greenland from Cape Farewell in steps of half
  // a degree of latitude: vertices on 60.50, 61.00, 61.50, 62.00, 63.50,
  // 64.00 and 64.50, with the jog west to 62.67 between
  for (const auto& [at, lat] : {std::pair{589, 60.50f}, std::pair{590, 61.00f}, std::pair{591, 61.50f},
                                std::pair{592, 62.00f}, std::pair{596, 63.50f}, std::pair{597, 64.00f},
                                std::pair{598, 64.50f}})
    b.lineCrossings.push_back({.span = {589, 600}, .axis = Axis::Lat, .value = lat, .onEnds = {at}});
  b.headings.push_back({.span = {589, 598}, .heading = Heading::North});
  // the Blosseville Coast's shortest and longest steps
  b.lengthRanges[1].minAt = {613};
  b.lengthRanges[1].maxAt = {614};

  // the coasts that the waypoints give one way
  using H = Heading;
  b.headings.insert(b.headings.end(), {
      {.span = {1, 8}, .heading = H::East},       // the Gulf of Boothia shore and Fury and Hecla Strait
      {.span = {36, 43}, .heading = H::South},    // south-east along Hudson Strait
      {.span = {36, 43}, .heading = H::East},
      {.span = {177, 182}, .heading = H::East},   // into Greely Fiord to its head
      {.span = {183, 186}, .heading = H::West},   // and back along its south shore
      {.span = {187, 199}, .heading = H::South},  // Eureka Sound and Norwegian Bay
      {.span = {200, 207}, .heading = H::East},   // the north shore of Jones Sound
      {.span = {208, 213}, .heading = H::North},  // northern Baffin Bay and Smith Sound
      // north-east along Nares Strait, the last segment due north
      {.span = {214, 223}, .heading = H::North},
      {.span = {214, 223}, .heading = H::East, .except = {223}},
      // west along the north coast, but for the shortest segment, due south
      {.span = {224, 237}, .heading = H::West, .except = {235}},
      {.span = {416, 430}, .heading = H::West},   // Victoria Island's north coast and Prince of Wales Strait
      {.span = {570, 577}, .heading = H::South},  // Aasiaat to the fjord at Nuuk
      {.span = {578, 588}, .heading = H::East},   // the south-west coast to Cape Farewell
      // north-east from Tasiilaq, with two segments due east
      {.span = {601, 618}, .heading = H::East},
      {.span = {601, 618}, .heading = H::North, .except = {603, 611}},
  });

  // the wedges into Inglefield Gulf and Wolstenholme Fjord turn back on a
  // single vertex
  b.turnCounts.push_back({.span = {532, 533}, .side = T::Right, .above = 140, .count = 1});
  b.turnCounts.push_back({.span = {537, 538}, .side = T::Right, .above = 140, .count = 1});
  // capes turn to the left, the heads of bays, inlets and sounds to the right
  const std::pair<int, T> bends[] = {
      {10, T::Right},   // the inlet of Foxe Basin's northern shore
      {14, T::Left},    // the tip of the Baird Peninsula
      {22, T::Right},   // the south-eastern corner of Foxe Basin
      {28, T::Left},    // the western end of the Foxe Peninsula
      {47, T::Right},   // the head of Frobisher Bay
      {59, T::Right},   // the head of Cumberland Sound
      {63, T::Left},    // the southern tip of the Cumberland Peninsula
      {66, T::Left},    // Cape Dyer
      {100, T::Right},  // the head of Admiralty Inlet
      {167, T::Right},  // Axel Heiberg's inlet on Eureka Sound
      {187, T::Left},   // the cape at (-86.67, 79.87)
      {192, T::Right},  // the inlet to (-84.58, 78.87)
      {193, T::Left},   // the cape at the south end of Eureka Sound
      {194, T::Right},  // the narrow inlets on Norwegian Bay
      {197, T::Right},
      {208, T::Right},  // the inlet west to (-79.25, 77.25)
      {256, T::Right},  // the head of Hassel Sound
      {287, T::Right},  // Bathurst Island's inlet south to (-102.00, 76.00)
      {301, T::Right},  // Prince of Wales Island's inlet west to (-98.08, 73.17)
      {309, T::Right},  // and its inlet head at (-100.50, 73.03)
      {356, T::Right},  // Melville Island's west-opening inlet
      {369, T::Left},   // the tip of its north-east peninsula
      {372, T::Right},  // the head of its deep northern bay
      {382, T::Right},  // the notch of Victoria Island's west coast
      {383, T::Left},   // the west tip of the peninsula beyond it
      {386, T::Right},  // the head of Prince Albert Sound
      {399, T::Right},  // the bay head on Dease Strait
      {405, T::Right},  // the notch on Victoria Strait
      {418, T::Right},  // the bay head and inlet head on Viscount Melville Sound
      {424, T::Right},
      {491, T::Right},  // the strait between Kodiak and Afognak
      {534, T::Left},   // Greenland's cape at (-71.17, 77.02)
      {538, T::Left},   // and at (-69.50, 76.38)
      {553, T::Left},   // the western cape of Svartenhuk
      {556, T::Right},  // the northern arm of the Uummannaq Fjord
      {562, T::Left},   // the west end of the Nuussuaq peninsula
      {599, T::Right},  // the notch north-west to (-41.00, 65.17)
      {621, T::Right},  // the inner end of Scoresby Sund
  };
  for (const auto& [at, side] : bends)
    b.turnCounts.push_back({.span = {at, at + 1}, .side = side, .above = 0, .count = 1});
  return b;
}

}  // namespace kes::outline_check
