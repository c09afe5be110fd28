// Block 9: the Afro-Eurasian mainland concluded on the Atlantic coast of
// Africa; the lakes and inland seas of Africa and Eurasia; the islands of the
// Indian Ocean and of East Asia as far as Kyushu, and the start of Shikoku.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;
using T = TurnSide;

BlockFacts FactsBlock09() {
  BlockFacts b;
  b.block = 9;
  b.count = 648;
  b.lonMin = -17.42f, b.lonMax = 132.92f, b.latMin = -49.67f, b.latMax = 62.83f;
  // every value a whole multiple of 5 minutes
  b.values = {true, {}};
  b.joins = {{-8.83f, 32.83f, -9.25f, 32.50f}, {132.42f, 32.92f, 132.92f, 32.75f}, true, true};
  b.chains = {
      {1, 116, K::Continued, -8.83f, 32.83f, -17.42f, 9.92f, 0.00f, 32.83f},  // the mainland's last stretch
      {117, 130, K::Ring, 13.08f, 14.08f, 13.08f, 15.25f, 12.50f, 14.25f},     // Lake Chad
      {131, 149, K::Ring, 31.67f, -2.08f, 31.67f, 34.25f, -2.75f, 0.25f},     // Lake Victoria
      {150, 171, K::Ring, 29.25f, -6.00f, 29.08f, 31.08f, -8.75f, -3.33f},    // Lake Tanganyika
      {172, 192, K::Ring, 34.08f, -12.17f, 34.00f, 35.33f, -14.50f, -9.58f},  // Lake Malawi
      {193, 263, K::Ring, 27.50f, 42.50f, 27.50f, 41.67f, 40.92f, 46.58f},    // Black Sea
      {264, 284, K::Ring, 34.42f, 45.92f, 34.42f, 39.33f, 45.25f, 47.25f},    // Sea of Azov
      {285, 367, K::Ring, 46.67f, 44.75f, 46.67f, 54.75f, 36.58f, 47.25f},    // Caspian Sea
      {368, 393, K::Ring, 58.17f, 45.00f, 58.17f, 61.83f, 43.50f, 46.75f},    // Aral Sea
      {394, 416, K::Ring, 73.42f, 45.58f, 73.42f, 79.25f, 44.92f, 46.75f},    // Lake Balkhash
      {417, 442, K::Ring, 103.58f, 51.58f, 103.58f, 109.92f, 51.33f, 55.75f}, // Lake Baikal
      {443, 456, K::Ring, 30.00f, 61.08f, 30.00f, 32.83f, 59.92f, 61.58f},    // Lake Ladoga
      {457, 472, K::Ring, 34.50f, 61.75f, 34.50f, 36.42f, 60.92f, 62.83f},    // Lake Onega
      {473, 539, K::Ring, 43.25f, -21.92f, 43.25f, 50.42f, -25.58f, -12.00f}, // Madagascar
      {540, 544, K::Ring, 55.17f, -21.00f, 55.17f, 55.83f, -21.33f, -20.92f}, // Réunion
      {545, 548, K::Ring, 57.33f, -20.50f, 57.33f, 57.75f, -20.50f, -20.00f}, // Mauritius
      {549, 554, K::Ring, 53.33f, 12.42f, 53.33f, 54.58f, 12.25f, 12.67f},    // Socotra
      {555, 566, K::Ring, 68.83f, -48.83f, 68.83f, 70.58f, -49.67f, -48.67f}, // Kerguelen
      {567, 568, K::Stroke, 92.92f, 13.33f, 92.67f, 92.92f, 11.83f, 13.33f, Vertex{92.67f, 11.83f}},  // Andamans
      {569, 569, K::Stroke, 95.92f, 2.75f, 95.92f, 96.50f, 2.42f, 2.75f, Vertex{96.50f, 2.42f}},      // Simeulue
      {570, 574, K::Ring, 97.25f, 1.33f, 97.25f, 98.00f, 0.58f, 1.50f},       // Nias
      {575, 579, K::Ring, 98.75f, -1.00f, 98.75f, 99.42f, -1.75f, -0.92f},    // Siberut
      {580, 597, K::Ring, 79.75f, 8.08f, 79.75f, 81.83f, 6.00f, 9.83f},       // Sri Lanka
      {598, 611, K::Ring, 108.67f, 19.33f, 108.67f, 111.00f, 18.25f, 20.00f}, // Hainan
      {612, 626, K::Ring, 120.17f, 23.67f, 120.17f, 121.92f, 22.00f, 25.25f}, // Taiwan
      {627, 646, K::Ring, 129.50f, 33.25f, 129.50f, 131.92f, 31.08f, 33.92f}, // Kyushu
      // Shikoku's first two segments; the whole ring's extent, 132.25 to
      // 134.67 and 32.75 to 34.33, is checked with block 10's part, which
      // holds every vertex of the ring but the end of 647
      {647, 648, K::Continued, 132.25f, 33.42f, 132.25f, 132.92f, 32.75f, 33.42f},
  };
  b.rows = {
      {1, {-8.83f, 32.83f, -9.25f, 32.50f}},        // goes on from block 8's last
      {43, {-17.00f, 15.00f, -17.42f, 14.75f}},     // to Cap-Vert
      {100, {6.00f, 4.25f, 6.50f, 4.25f}},          // due east from Cape Formoso
      {116, {9.33f, 0.50f, 9.33f, 0.00f}},          // across the Gabon Estuary to where block 6 begins
      {143, {33.50f, 0.25f, 33.00f, 0.25f}},        // Lake Victoria's north shore at 0.25
      {189, {34.00f, -9.83f, 34.25f, -10.83f}},     // Lake Malawi: the block's longest
      {190, {34.25f, -10.83f, 34.25f, -11.00f}},    // and at once its shortest
      {322, {52.67f, 40.33f, 52.92f, 40.83f}},      // the south spit of Kara-Bogaz-Gol
      {331, {52.67f, 41.67f, 52.75f, 41.25f}},      // its north spit
      {402, {76.83f, 46.42f, 77.33f, 46.58f}},      // Lake Balkhash: the south shore to the pinch
      {409, {77.83f, 46.67f, 77.33f, 46.58f}},      // the north shore back to it
      {417, {103.58f, 51.58f, 104.50f, 51.33f}},    // Lake Baikal: out of the south-western tip
      {442, {104.50f, 51.75f, 103.58f, 51.58f}},    // and back into it
      {473, {43.25f, -21.92f, 43.25f, -22.33f}},    // Madagascar: due south from the start
      {506, {49.67f, -15.50f, 50.08f, -15.92f}},    // out of the head of Antongil Bay
      {567, {92.92f, 13.33f, 92.83f, 12.58f}},      // Andaman stroke
      {568, {92.83f, 12.58f, 92.67f, 11.83f}},
      {569, {95.92f, 2.75f, 96.50f, 2.42f}},        // Simeulue
      {643, {131.08f, 33.67f, 130.92f, 33.92f}},    // to Kyushu's northernmost vertex
      {648, {132.42f, 32.92f, 132.92f, 32.75f}},    // block 10 goes on from here
  };
  b.landmarks = {
      // the Atlantic coast of Africa
      {13, true, -12.92f, 27.92f},   // Cape Juby
      {18, true, -14.42f, 26.17f},   // Cape Bojador
      {29, true, -17.00f, 21.08f},   // Cap Blanc, one corner
      {33, true, -16.50f, 19.50f},   // Cap Timiris
      {40, true, -16.42f, 15.83f},   // the mouth of the Senegal
      {71, true, -7.83f, 4.33f},     // Cape Palmas
      {72, true, -7.42f, 4.25f},
      {82, true, -2.00f, 4.75f},     // Cape Three Points
      {93, true, 3.42f, 6.50f},      // Lagos
      {99, true, 6.00f, 4.25f},      // Cape Formoso
      {105, true, 8.83f, 4.50f},     // head of the Bight of Biafra
      {109, true, 9.92f, 3.08f},
      {114, true, 9.58f, 0.92f},     // Corisco Bay
      // Lake Chad
      {121, true, 14.17f, 12.50f},
      {124, true, 15.25f, 13.42f},
      {129, true, 13.42f, 14.25f},
      // Lake Victoria
      {131, true, 31.83f, -2.75f},
      {135, true, 33.83f, -2.17f},   // head of the Speke Gulf
      {136, true, 33.25f, -2.08f},
      {140, true, 34.25f, -0.42f},
      {146, true, 31.67f, -0.75f},
      // Lake Tanganyika
      {155, true, 31.08f, -8.75f},
      {161, true, 29.75f, -6.17f},   // the east shore's bulge west
      {166, true, 29.33f, -3.33f},
      {167, true, 29.08f, -4.00f},
      {169, true, 29.08f, -5.00f},
      // Lake Malawi
      {178, true, 35.33f, -14.50f},
      {187, true, 34.08f, -9.58f},
      {188, true, 34.00f, -9.83f},
      // Black Sea
      {196, true, 29.17f, 41.17f},   // mouth of the Bosporus
      {213, true, 38.17f, 40.92f},
      {220, true, 41.67f, 42.00f},   // Georgian coast
      {233, true, 36.67f, 45.08f},   // south end of the Kerch Strait
      {239, true, 33.75f, 44.33f},   // southern tip of the Crimea
      {243, true, 32.67f, 45.33f},   // Cape Tarkhankut
      {245, true, 33.75f, 45.92f},   // head of Karkinit Bay
      {249, true, 32.08f, 46.58f},
      {250, true, 31.42f, 46.58f},
      {251, true, 30.83f, 46.58f},
      {255, true, 29.67f, 45.17f},   // Danube delta
      // Sea of Azov
      {266, true, 35.50f, 45.25f},
      {268, true, 36.67f, 45.42f},   // north end of the Kerch Strait
      {276, true, 39.33f, 47.08f},   // Taganrog Bay
      {277, true, 39.00f, 47.25f},
      {283, true, 35.00f, 46.08f},
      // Caspian Sea
      {285, true, 46.67f, 44.42f},
      {296, true, 50.25f, 40.42f},   // Absheron
      {309, true, 51.58f, 36.58f},
      {325, true, 54.75f, 41.00f},   // far end of Kara-Bogaz-Gol
      {340, true, 50.17f, 44.33f},   // Mangyshlak
      {349, true, 54.25f, 45.25f},   // the north-eastern bay
      {357, true, 50.92f, 47.25f},
      // Aral Sea
      {368, true, 58.17f, 44.50f},
      {373, true, 59.83f, 43.50f},
      {378, true, 61.83f, 45.00f},
      {383, true, 61.67f, 46.75f},
      {387, true, 60.08f, 46.17f},   // the point of land on the north shore
      // Lake Balkhash
      {395, true, 74.08f, 44.92f},
      {397, true, 74.17f, 46.00f},
      {405, true, 79.25f, 46.75f},
      // Lake Baikal
      {428, true, 109.92f, 55.58f},
      {429, true, 109.50f, 55.75f},
      // Lake Onega
      {467, true, 34.50f, 62.83f},
      // Madagascar
      {480, true, 45.00f, -25.58f},
      {507, true, 50.42f, -15.42f},
      {513, true, 49.25f, -12.00f},
      {530, true, 43.92f, -17.42f},
      // Kyushu
      {629, true, 130.25f, 33.08f},  // the Ariake Sea
      {635, true, 130.75f, 31.08f},
      {639, true, 131.92f, 32.83f},
      // Shikoku
      {647, false, 132.25f, 33.42f},
  };
  b.extremes = {
      {0, Side::West, {43, true, -17.42f, 14.75f}},  // Cap-Vert, the only vertex at -17.42
      // the mainland's stretch: north at its start, south on the equator
      {1, Side::North, {1, false, -8.83f, 32.83f}},
      {1, Side::South, {116, true, 9.33f, 0.00f}},
      {1, Side::East, {109, true, 9.92f, 3.08f}},
      // Lake Chad's four tips
      {2, Side::West, {117, false, 13.08f, 14.08f}},
      {2, Side::South, {121, true, 14.17f, 12.50f}},
      {2, Side::East, {124, true, 15.25f, 13.42f}},
      {2, Side::North, {129, true, 13.42f, 14.25f}},
      {3, Side::South, {131, true, 31.83f, -2.75f}},
      {3, Side::East, {140, true, 34.25f, -0.42f}},
      // Tanganyika's southern end is also its easternmost vertex
      {4, Side::South, {155, true, 31.08f, -8.75f}},
      {4, Side::East, {155, true, 31.08f, -8.75f}},
      {4, Side::North, {166, true, 29.33f, -3.33f}},
      {5, Side::South, {178, true, 35.33f, -14.50f}},
      {5, Side::East, {178, true, 35.33f, -14.50f}},
      {5, Side::North, {187, true, 34.08f, -9.58f}},
      {5, Side::West, {188, true, 34.00f, -9.83f}},
      {6, Side::West, {193, false, 27.50f, 42.50f}},  // Burgas Bay
      {6, Side::South, {213, true, 38.17f, 40.92f}},
      {6, Side::East, {220, true, 41.67f, 42.00f}},
      {7, Side::West, {264, false, 34.42f, 45.92f}},
      {7, Side::South, {266, true, 35.50f, 45.25f}},
      {7, Side::East, {276, true, 39.33f, 47.08f}},
      {7, Side::North, {277, true, 39.00f, 47.25f}},
      {8, Side::South, {309, true, 51.58f, 36.58f}},
      {8, Side::East, {325, true, 54.75f, 41.00f}},
      {8, Side::North, {357, true, 50.92f, 47.25f}},
      {9, Side::South, {373, true, 59.83f, 43.50f}},
      {9, Side::East, {378, true, 61.83f, 45.00f}},
      {9, Side::North, {383, true, 61.67f, 46.75f}},
      {10, Side::West, {394, false, 73.42f, 45.58f}},
      {10, Side::South, {395, true, 74.08f, 44.92f}},
      {10, Side::East, {405, true, 79.25f, 46.75f}},
      {11, Side::West, {417, false, 103.58f, 51.58f}},
      {11, Side::South, {417, true, 104.50f, 51.33f}},
      {11, Side::East, {428, true, 109.92f, 55.58f}},
      {11, Side::North, {429, true, 109.50f, 55.75f}},
      {13, Side::North, {467, true, 34.50f, 62.83f}},
      {14, Side::South, {480, true, 45.00f, -25.58f}},
      {14, Side::East, {507, true, 50.42f, -15.42f}},
      {14, Side::North, {513, true, 49.25f, -12.00f}},
      {26, Side::South, {635, true, 130.75f, 31.08f}},
      {26, Side::East, {639, true, 131.92f, 32.83f}},
      {26, Side::North, {643, true, 130.92f, 33.92f}},
  };
  // Lake Balkhash passes its pinch twice, where its two basins touch
  b.twice = {{10, 77.33f, 46.58f}};
  b.contacts.touchPoints = {{77.33f, 46.58f}};

  b.grid = {{.span = {1, 648}, .axis = Axis::Both}};
  // (77.33, 46.58) is the only point the block reaches twice; 4 open chains
  b.uniqueVertices = {{.span = {1, 648}, .twice = {{77.33f, 46.58f}}}};
  b.vertexCounts = {{.span = {1, 648}, .positions = 652, .distinct = 651}};

  // 0.17 (190) to 1.03 (189), median 0.53; Baikal's wedge holds the second
  // and third longest
  b.lengthRanges = {
      {.span = {1, 648}, .min = "0.17", .minAt = {190}, .max = "1.03", .maxAt = {189}},
      {.span = {417, 417}, .min = "0.95", .max = "0.95"},
      {.span = {442, 442}, .min = "0.94", .max = "0.94"},
  };
  b.medians = {{.span = {1, 648}, .value = "0.53"}};
  b.longest = {{.span = {1, 648}, .at = {189, 417, 442}}};

  b.due = {
      {100, Heading::East, 4.25f},
      {116, Heading::South, 9.33f},
      {473, Heading::South, 43.25f},
  };

  // the chains start at their westernmost vertex, but the two lakes that
  // start halfway down their west shores; the strokes run from the north
  b.startRules = {
      {.span = {117, 648}, .rule = StartAt::Westernmost, .strokes = false,
       .exceptions = {{150, StartAt::Free}, {172, StartAt::Free}}},
      {.span = {567, 569}, .rule = StartAt::Northernmost, .rings = false},
  };

  b.extremeSets = {
      // the block's other sides: Shikoku's southern tip, the south coast of
      // the Kerguelen Islands, the head of Lake Onega's northern arm
      {.span = {1, 648}, .side = Side::East, .points = {{132.92f, 32.75f}}},
      {.span = {1, 648}, .side = Side::South, .points = {{68.92f, -49.67f}, {69.83f, -49.67f}}},
      {.span = {1, 648}, .side = Side::North, .points = {{34.50f, 62.83f}}},
      // ties the text names
      {.span = {131, 149}, .side = Side::North, .points = {{33.50f, 0.25f}, {33.00f, 0.25f}}},
      {.span = {131, 149}, .side = Side::West, .points = {{31.67f, -2.08f}, {31.67f, -0.75f}}},
      {.span = {150, 171}, .side = Side::West, .points = {{29.08f, -4.00f}, {29.08f, -5.00f}}},
      {.span = {193, 263}, .side = Side::North, .points = {{32.08f, 46.58f}, {31.42f, 46.58f}, {30.83f, 46.58f}}},
      {.span = {285, 367}, .side = Side::West, .points = {{46.67f, 44.75f}, {46.67f, 44.42f}}},
      {.span = {368, 393}, .side = Side::West, .points = {{58.17f, 45.00f}, {58.17f, 44.50f}}},
      {.span = {457, 472}, .side = Side::West, .points = {{34.50f, 61.75f}, {34.50f, 62.83f}}},
      {.span = {473, 539}, .side = Side::West, .points = {{43.25f, -21.92f}, {43.25f, -22.33f}}},
      // Lake Balkhash: two basins joined at the pinch, the western one west
      // of 77.33 and the eastern one east of it
      {.span = {394, 402}, .side = Side::East, .points = {{77.33f, 46.58f}}},
      {.span = {410, 416}, .side = Side::East, .points = {{77.33f, 46.58f}}},
      {.span = {403, 409}, .side = Side::West, .points = {{77.33f, 46.58f}}},
      // Ladoga and Onega run south-east from their start
      {.span = {443, 443}, .side = Side::West, .points = {{30.00f, 61.08f}}},
      {.span = {443, 443}, .side = Side::North, .points = {{30.00f, 61.08f}}},
      {.span = {457, 457}, .side = Side::West, .points = {{34.50f, 61.75f}}},
      {.span = {457, 457}, .side = Side::North, .points = {{34.50f, 61.75f}}},
      // Shikoku's two segments run south-east to its southernmost vertex
      {.span = {647, 648}, .side = Side::South, .points = {{132.92f, 32.75f}}},
      {.span = {647, 648}, .side = Side::North, .points = {{132.25f, 33.42f}}},
  };
  b.lineCrossings = {
      // the only vertex on the equator ends the mainland; only Lake Victoria
      // crosses it, with segments 141 and 145
      {.span = {1, 648}, .axis = Axis::Lat, .value = 0.00f, .crossing = {141, 145}, .onEnds = {116}},
      // four vertices of Lake Balkhash tie as northernmost at 46.75
      {.span = {394, 416}, .axis = Axis::Lat, .value = 46.75f, .onEnds = {405, 406, 411, 413}},
  };

  // stated vertices without a position, in the order the shore passes them
  b.ordered = {
      {.span = {285, 367}, .points = {{51.58f, 36.58f}, {53.92f, 36.83f}, {52.92f, 40.83f}}},  // the south-east corner
      {.span = {368, 393}, .points = {{58.33f, 43.67f}, {59.83f, 43.50f}}},  // the Aral's south-west corner
      {.span = {473, 539}, .points = {{45.00f, -25.58f}, {46.83f, -25.17f}, {49.67f, -15.50f}}},
  };

  b.clearances = {
      // the Black Sea and the Sea of Azov come closest, 0.19, at the neck of
      // the Kerch peninsula
      {.a = {193, 263}, .b = {264, 284}, .distance = "0.19", .compare = Compare::Is},
      // the Kerch Strait, not drawn: 0.34 from the Black Sea's vertex due
      // north to the Sea of Azov's
      {.a = {233, 234}, .b = {268, 269}, .distance = "0.34", .compare = Compare::Is},
      // the Perekop isthmus stays open, 0.67, from the head of Karkinit Bay
      // to the Sea of Azov's western end
      {.a = {245, 246}, .b = {264, 284}, .distance = "0.67", .compare = Compare::Is},
      // the mouth of Kara-Bogaz-Gol stays open, 0.45 wide, between its spits
      {.a = {322, 323}, .b = {331, 332}, .distance = "0.45", .compare = Compare::Is},
  };
  // no island is drawn inside any lake or inland sea: every other vertex of
  // the block lies outside each of chains 2 to 13
  for (const Span lake : {Span{117, 130}, Span{131, 149}, Span{150, 171}, Span{172, 192}, Span{193, 263},
                          Span{264, 284}, Span{285, 367}, Span{368, 393}, Span{394, 416}, Span{417, 442},
                          Span{443, 456}, Span{457, 472}}) {
    b.contains.push_back({.ring = lake, .inner = {1, lake.from - 1}, .inside = false});
    b.contains.push_back({.ring = lake, .inner = {lake.to + 1, 648}, .inside = false});
  }
  // the way the shores run, where the text says so
  using Hd = Heading;
  b.headings = {
      // the Atlantic coast of Africa: south-west to Cap Blanc, south to
      // Cap-Vert, south-east to Cape Palmas, east-north-east to Lagos and
      // along the Niger delta, south from the Bight of Biafra
      {.span = {1, 29}, .heading = Hd::South},
      {.span = {30, 43}, .heading = Hd::South},
      {.span = {44, 71}, .heading = Hd::South},
      {.span = {73, 93}, .heading = Hd::East},
      {.span = {94, 105}, .heading = Hd::East},
      {.span = {106, 116}, .heading = Hd::South},
      // Lake Chad: south-east down the south-western shore, back west along
      // the northern shore
      {.span = {117, 121}, .heading = Hd::South},
      {.span = {117, 121}, .heading = Hd::East},
      {.span = {125, 129}, .heading = Hd::West},
      // Lake Victoria: east along the southern shore into the Speke Gulf,
      // south down the western shore
      {.span = {132, 135}, .heading = Hd::East},
      {.span = {146, 149}, .heading = Hd::South},
      // Tanganyika and Malawi: down one shore, up the other
      {.span = {150, 155}, .heading = Hd::South},
      {.span = {156, 166}, .heading = Hd::North},
      {.span = {167, 171}, .heading = Hd::South},
      {.span = {172, 178}, .heading = Hd::South},
      {.span = {179, 187}, .heading = Hd::North},
      // the Black Sea: east along Anatolia, north-west along the Caucasus,
      // west along the Crimea and the north-west coast, south to Burgas
      {.span = {197, 220}, .heading = Hd::East},
      {.span = {221, 233}, .heading = Hd::West},
      {.span = {234, 239}, .heading = Hd::West},
      {.span = {246, 251}, .heading = Hd::West},
      {.span = {256, 263}, .heading = Hd::South},
      // the Sea of Azov: into Taganrog Bay, west along the north coast
      {.span = {270, 276}, .heading = Hd::North},
      {.span = {278, 283}, .heading = Hd::West},
      // the Caspian: south down the west shore, east along the south shore
      // to the south-east corner (the end of 313), north up the east shore
      // to Kara-Bogaz-Gol; west along the north shore, but for the coast that
      // rises from the north-eastern bay; south-west to the start
      {.span = {286, 296}, .heading = Hd::South},
      {.span = {302, 313}, .heading = Hd::East},
      {.span = {314, 322}, .heading = Hd::North},
      {.span = {350, 357}, .heading = Hd::West, .except = {352, 353}},
      {.span = {358, 367}, .heading = Hd::South},
      // the Aral Sea
      {.span = {369, 373}, .heading = Hd::East},
      {.span = {374, 378}, .heading = Hd::North},
      {.span = {384, 393}, .heading = Hd::West},
      // Lake Balkhash: south-east to the lobe's tip, up its east side, east
      // along the south shore, back west along the north shore
      {.span = {394, 395}, .heading = Hd::South},
      {.span = {394, 395}, .heading = Hd::East},
      {.span = {396, 397}, .heading = Hd::North},
      {.span = {398, 405}, .heading = Hd::East},
      {.span = {406, 416}, .heading = Hd::West},
      // Lake Baikal: north-east up the east shores, south-west down the
      // north-west shore
      {.span = {418, 428}, .heading = Hd::North},
      {.span = {418, 428}, .heading = Hd::East},
      {.span = {430, 442}, .heading = Hd::South},
      {.span = {430, 442}, .heading = Hd::West},
      // Madagascar: south to its southern tip, east along the south coast,
      // north up the east coast with segment 506 the one run back south,
      // south-west down the north-west coast, south to the start
      {.span = {474, 480}, .heading = Hd::South},
      {.span = {481, 484}, .heading = Hd::East},
      {.span = {485, 513}, .heading = Hd::North, .except = {506}},
      {.span = {514, 530}, .heading = Hd::South},
      {.span = {531, 539}, .heading = Hd::South},
      // Kyushu: south along the west coast, north along the east coast,
      // west along the north coast
      {.span = {630, 635}, .heading = Hd::South},
      {.span = {636, 639}, .heading = Hd::North},
      {.span = {644, 646}, .heading = Hd::West},
      // Shikoku's first two segments run south-east
      {.span = {647, 648}, .heading = Hd::South},
      {.span = {647, 648}, .heading = Hd::East},
  };
  b.headings.insert(b.headings.end(), {
      // Lake Chad: north-west along the northern shore to its northern tip
      {.span = {125, 129}, .heading = Hd::North},
      // Lake Victoria: north-east to its easternmost vertex, then west along
      // the northern shore between its two crossings of the equator
      {.span = {137, 140}, .heading = Hd::North},
      {.span = {137, 140}, .heading = Hd::East},
      {.span = {141, 145}, .heading = Hd::West},
      // the Black Sea: south-east from Burgas Bay to the Bosporus, north-west
      // along the Caucasus coast, north-west from the Crimea's southern tip
      // to Cape Tarkhankut
      {.span = {193, 196}, .heading = Hd::South},
      {.span = {193, 196}, .heading = Hd::East},
      {.span = {221, 233}, .heading = Hd::North},
      {.span = {240, 243}, .heading = Hd::North},
      {.span = {240, 243}, .heading = Hd::West},
      // the Sea of Azov: south-east to its southern vertex, east along the
      // Kerch peninsula to the north end of the strait
      {.span = {264, 266}, .heading = Hd::South},
      {.span = {264, 266}, .heading = Hd::East},
      {.span = {267, 268}, .heading = Hd::East},
      // the Caspian: from the south spit to the far end of Kara-Bogaz-Gol;
      // south-west down the north-west shore to the start
      {.span = {323, 325}, .heading = Hd::East},
      {.span = {358, 367}, .heading = Hd::West},
      // Kyushu: south-east from the start, north into the Ariake Sea; north
      // and west to the Kanmon Strait
      {.span = {627, 628}, .heading = Hd::South},
      {.span = {627, 628}, .heading = Hd::East},
      {.span = {629, 629}, .heading = Hd::North},
      {.span = {640, 643}, .heading = Hd::West},
  });
  // the Caspian's south-east corner, at the position the plan gives it
  b.landmarks.push_back({313, true, 53.92f, 36.83f});
  // the Ariake Sea is a narrow notch into Kyushu
  b.turnCounts = {
      {.span = {629, 630}, .side = T::Right, .above = 90, .count = 1},
      // the Speke Gulf, a narrow spike of Lake Victoria
      {.span = {135, 136}, .side = T::Left, .above = 90, .count = 1},
      // shores that reach into the water turn right there: the bulge of
      // Tanganyika's east shore, the point of land on the Aral's north shore
      {.span = {161, 162}, .side = T::Right, .above = 0, .count = 1},
      {.span = {387, 388}, .side = T::Right, .above = 0, .count = 1},
  };

  // the Speke Gulf is a narrow spike, the sharpest turn of Lake Victoria;
  // Baikal's south-western tip is one wedge
  b.sharpestTurns = {
      {.span = {131, 149}, .pos = 135, .side = T::Left},
      {.span = {417, 442}, .pos = 442, .side = T::Left},
  };
  return b;
}

}  // namespace kes::outline_check
