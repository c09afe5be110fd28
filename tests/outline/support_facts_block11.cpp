// Block 11: Mediterranean and Atlantic islands with Bioko (1-62), the
// Australian mainland (63-352), the islands off Australia and New Zealand
// (353-487), and Sumatra, Java and the Lesser Sunda Islands (488-648).

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;

BlockFacts FactsBlock11() {
  BlockFacts b;
  b.block = 11;
  b.count = 648;
  b.lonMin = -28.67f, b.lonMax = 178.50f, b.latMin = -47.33f, b.latMax = 39.92f;
  // finer minutes only in segments 3 to 50
  b.values = {true, {{3, 50, true, true}}};
  b.maxDlon = 0.84f;
  // the shortest in Crete, the longest down the west shore of Shark Bay's
  // dividing peninsula
  b.lengths = LengthFact{19, 12, 97, 333};
  // Crete begins a new ring; Sumba closes the block
  b.joins = {{23.50f, 35.17f, 24.00f, 35.17f}, {119.50f, -9.33f, 119.00f, -9.42f}, false, false};
  // Fuerteventura-Lanzarote, the Auckland isthmus, the two joints of the
  // Lombok-Sumbawa-Flores ring, Bali on Java, and Sumatra on Bangka (block 12)
  b.contacts.touchPoints = {{-13.83f, 28.83f}, {174.92f, -37.00f}, {119.50f, -8.58f},
                            {122.42f, -8.67f}, {114.42f, -8.17f}, {105.92f, -2.67f}};
  b.chains = {
      // the Mediterranean, the Atlantic and Bioko
      {1, 14, K::Ring, 23.50f, 35.17f, 23.50f, 26.25f, 34.90f, 35.58f},      // Crete
      {15, 26, K::Ring, 32.25f, 35.00f, 32.25f, 34.50f, 34.58f, 35.58f},     // Cyprus
      {27, 31, K::Ring, 2.25f, 39.58f, 2.25f, 3.42f, 39.27f, 39.92f},        // Mallorca
      {32, 35, K::Ring, 27.67f, 36.17f, 27.67f, 28.25f, 35.88f, 36.45f},     // Rhodes
      {36, 37, K::Stroke, 26.00f, 39.22f, 26.00f, 26.25f, 39.05f, 39.30f, Vertex{26.25f, 39.05f}},      // Lesbos
      {38, 38, K::Stroke, 26.00f, 38.50f, 26.00f, 26.00f, 38.25f, 38.50f, Vertex{26.00f, 38.25f}},      // Chios
      {39, 39, K::Stroke, -28.67f, 38.57f, -28.67f, -28.17f, 38.40f, 38.57f, Vertex{-28.17f, 38.40f}},  // Faial-Pico
      {40, 40, K::Stroke, -25.83f, 37.80f, -25.83f, -25.17f, 37.80f, 37.80f, Vertex{-25.17f, 37.80f}},  // Sao Miguel
      {41, 45, K::Ring, -16.83f, 28.33f, -16.83f, -16.17f, 28.00f, 28.58f},  // Tenerife
      {46, 50, K::Ring, -15.80f, 28.00f, -15.80f, -15.33f, 27.75f, 28.17f},  // Gran Canaria
      {51, 58, K::Ring, -14.25f, 28.08f, -14.25f, -13.42f, 28.08f, 29.17f},  // Fuerteventura and Lanzarote
      {59, 62, K::Ring, 8.50f, 3.33f, 8.50f, 8.92f, 3.25f, 3.75f},           // Bioko
      // the Australian mainland
      {63, 352, K::Ring, 115.17f, -34.17f, 113.33f, 153.67f, -39.17f, -10.83f},
      // the islands off Australia and New Zealand
      {353, 359, K::Ring, 130.08f, -11.83f, 130.08f, 131.50f, -12.00f, -11.33f},  // Melville and Bathurst
      {360, 365, K::Ring, 136.58f, -35.92f, 136.58f, 138.08f, -36.17f, -35.67f},  // Kangaroo Island
      {366, 387, K::Ring, 144.83f, -40.67f, 144.83f, 148.33f, -43.58f, -40.67f},  // Tasmania
      {388, 439, K::Ring, 173.75f, -39.33f, 172.83f, 178.50f, -41.58f, -34.50f},  // North Island
      {440, 484, K::Ring, 166.50f, -45.92f, 166.50f, 174.33f, -46.67f, -40.67f},  // South Island
      {485, 487, K::Ring, 167.58f, -47.33f, 167.58f, 168.25f, -47.33f, -46.67f},  // Stewart Island
      // Sumatra, Java and the Lesser Sunda Islands
      {488, 553, K::Ring, 95.33f, 5.67f, 95.33f, 106.17f, -5.75f, 5.67f},       // Sumatra
      {554, 595, K::Ring, 105.50f, -6.67f, 105.50f, 114.42f, -8.58f, -5.83f},   // Java
      {596, 600, K::Ring, 114.42f, -8.17f, 114.42f, 115.67f, -8.67f, -8.00f},   // Bali
      {601, 632, K::Ring, 116.00f, -8.92f, 116.00f, 123.67f, -9.08f, -8.08f},   // Lombok, Sumbawa, Flores
      {633, 635, K::Ring, 124.33f, -8.42f, 124.33f, 125.17f, -8.42f, -8.08f},   // Alor
      {636, 639, K::Ring, 125.83f, -7.92f, 125.83f, 126.67f, -7.92f, -7.50f},   // Wetar
      {640, 648, K::Ring, 119.00f, -9.42f, 119.00f, 120.92f, -10.25f, -9.33f},  // Sumba
  };
  b.rows = {
      {1, {23.50f, 35.17f, 24.00f, 35.17f}},
      // Lesbos, an open mark of two segments
      {36, {26.00f, 39.22f, 26.25f, 39.30f}},
      {37, {26.25f, 39.30f, 26.25f, 39.05f}},
      {38, {26.00f, 38.50f, 26.00f, 38.25f}},
      {39, {-28.67f, 38.57f, -28.17f, 38.40f}},
      {40, {-25.83f, 37.80f, -25.17f, 37.80f}},
      {62, {8.67f, 3.75f, 8.50f, 3.33f}},
      {63, {115.17f, -34.17f, 115.67f, -34.33f}},
      {352, {115.17f, -33.58f, 115.17f, -34.17f}},
      {353, {130.08f, -11.83f, 130.67f, -11.83f}},
      {487, {168.00f, -46.67f, 167.58f, -47.33f}},
      {488, {95.33f, 5.67f, 95.42f, 5.17f}},
      // Sumatra crosses the equator southward and back north
      {502, {99.83f, 0.08f, 100.00f, -0.25f}},
      {533, {103.75f, -0.25f, 103.83f, 0.17f}},
      {553, {95.92f, 5.67f, 95.33f, 5.67f}},
      // Java's one step back west on the south coast
      {556, {106.58f, -7.00f, 106.50f, -7.25f}},
      // the coast running north from the end of the straight north coast
      {578, {112.83f, -7.50f, 112.75f, -7.08f}},
      {595, {105.83f, -6.33f, 105.50f, -6.67f}},
      {632, {116.08f, -8.42f, 116.00f, -8.92f}},
      {648, {119.50f, -9.33f, 119.00f, -9.42f}},
  };
  b.landmarks = {
      // Crete, Cyprus, Mallorca, Rhodes
      {4, false, 24.83f, 34.90f}, {7, false, 26.25f, 35.25f}, {14, false, 23.58f, 35.58f},
      {17, false, 33.00f, 34.58f}, {22, false, 34.50f, 35.58f},
      {29, false, 3.08f, 39.27f}, {31, false, 2.92f, 39.92f},
      {33, false, 27.75f, 35.88f}, {35, false, 28.25f, 36.45f},
      // Fuerteventura and Lanzarote: up the east coast to the joining vertex,
      // round Lanzarote, back down the west coast
      {52, false, -13.83f, 28.25f}, {53, false, -13.83f, 28.83f}, {55, false, -13.42f, 29.17f},
      {57, false, -13.83f, 28.83f}, {58, false, -14.25f, 28.33f},
      // the Australian mainland
      {92, false, 129.67f, -31.58f}, {95, false, 131.33f, -31.58f},  // head of the Great Australian Bight
      {107, false, 135.67f, -35.00f},   // Eyre Peninsula
      {113, false, 137.83f, -32.83f},   // head of Spencer Gulf
      {123, false, 138.08f, -34.25f},   // head of Gulf St Vincent
      {144, false, 144.42f, -38.25f}, {145, false, 144.83f, -37.83f}, {146, false, 145.00f, -38.42f},  // Port Phillip
      {150, false, 146.42f, -39.17f},   // Wilsons Promontory
      {157, false, 149.92f, -37.58f},   // Cape Howe
      {177, false, 153.67f, -28.67f},   // Cape Byron
      {223, false, 142.42f, -10.83f},   // Cape York
      {239, false, 140.00f, -17.83f},   // southern end of the Gulf of Carpentaria
      {256, false, 137.00f, -12.42f},   // Cape Arnhem
      {277, false, 129.67f, -15.25f},   // Joseph Bonaparte Gulf
      {296, false, 123.50f, -17.50f},   // King Sound
      {298, false, 123.00f, -16.50f},   // Cape Leveque
      {320, false, 114.33f, -22.33f},   // head of Exmouth Gulf
      {321, false, 114.08f, -21.83f},   // North West Cape
      {331, false, 114.17f, -26.42f}, {333, false, 113.50f, -25.67f}, {334, false, 113.83f, -26.58f},  // Shark Bay
      {335, false, 113.33f, -26.17f},   // Steep Point
      // Melville and Bathurst, Kangaroo Island
      {355, false, 131.00f, -12.00f}, {356, false, 131.50f, -11.58f}, {357, false, 131.33f, -11.33f},
      {359, false, 130.33f, -11.33f},
      {361, false, 136.83f, -36.17f}, {362, false, 137.58f, -36.17f}, {363, false, 138.08f, -35.92f},
      {364, false, 137.42f, -35.67f},
      // Tasmania
      {367, false, 144.83f, -41.17f}, {369, false, 145.25f, -42.17f}, {374, false, 146.83f, -43.58f},
      {377, false, 147.92f, -43.08f}, {380, false, 148.33f, -42.00f}, {381, false, 148.33f, -41.50f},
      {382, false, 148.33f, -41.00f}, {383, false, 148.00f, -40.83f},
      // the North Island
      {394, false, 174.83f, -41.33f}, {395, false, 175.25f, -41.58f}, {401, false, 176.92f, -39.50f},
      {408, false, 178.50f, -37.67f}, {413, false, 176.08f, -37.67f}, {416, false, 175.42f, -36.58f},
      {417, false, 175.50f, -37.25f}, {419, false, 174.92f, -37.00f}, {426, false, 172.83f, -34.50f},
      {433, false, 174.92f, -37.00f}, {439, false, 174.08f, -39.08f},
      // the South Island
      {445, false, 168.33f, -46.50f}, {446, false, 169.00f, -46.67f}, {449, false, 170.58f, -45.92f},
      {456, false, 173.08f, -43.75f}, {457, false, 172.75f, -43.50f}, {462, false, 174.33f, -41.83f},
      {463, false, 174.33f, -41.33f}, {467, false, 173.17f, -41.33f}, {469, false, 172.58f, -40.67f},
      {473, false, 171.50f, -41.83f}, {475, false, 171.08f, -42.67f},
      // Stewart Island, a triangle
      {486, false, 168.25f, -47.00f},
      // Sumatra
      {496, false, 97.83f, 2.42f}, {503, false, 100.00f, -0.25f}, {510, false, 102.25f, -3.50f},
      {516, false, 104.75f, -5.75f}, {518, false, 105.33f, -5.50f}, {519, false, 105.75f, -5.75f},
      {524, false, 106.17f, -3.00f}, {525, false, 105.92f, -2.67f}, {530, false, 104.42f, -1.00f},
      {534, false, 103.83f, 0.17f}, {540, false, 101.75f, 1.75f}, {546, false, 99.00f, 3.75f},
      // Java
      {565, false, 110.50f, -8.00f}, {569, false, 112.50f, -8.33f}, {573, false, 114.42f, -8.58f},
      {574, false, 114.42f, -8.17f}, {575, false, 114.42f, -7.67f}, {582, false, 111.33f, -6.58f},
      {583, false, 110.83f, -6.33f}, {584, false, 110.50f, -6.83f}, {592, false, 107.08f, -5.83f},
      {594, false, 106.08f, -5.83f},
      // Lombok, Sumbawa and Flores
      {603, false, 117.17f, -9.08f}, {608, false, 119.50f, -8.58f}, {614, false, 122.42f, -8.67f},
      {616, false, 123.67f, -8.33f}, {618, false, 122.42f, -8.67f}, {624, false, 119.50f, -8.58f},
      {627, false, 117.75f, -8.08f}, {628, false, 118.00f, -8.50f}, {629, false, 117.58f, -8.42f},
      // Wetar, Sumba
      {638, false, 126.67f, -7.50f}, {644, false, 120.42f, -10.25f},
  };
  b.extremes = {
      // the block
      {0, Side::West, {39, false, -28.67f, 38.57f}},
      {0, Side::East, {408, false, 178.50f, -37.67f}},
      {0, Side::South, {485, false, 167.58f, -47.33f}},
      {0, Side::North, {31, false, 2.92f, 39.92f}},
      // Crete, Cyprus, Mallorca, Rhodes
      {1, Side::South, {4, false, 24.83f, 34.90f}},
      {1, Side::East, {7, false, 26.25f, 35.25f}},
      {1, Side::North, {14, false, 23.58f, 35.58f}},
      {2, Side::South, {17, false, 33.00f, 34.58f}},
      {2, Side::East, {22, false, 34.50f, 35.58f}},
      {2, Side::North, {22, false, 34.50f, 35.58f}},
      {3, Side::South, {29, false, 3.08f, 39.27f}},
      {3, Side::North, {31, false, 2.92f, 39.92f}},
      {4, Side::South, {33, false, 27.75f, 35.88f}},
      {4, Side::North, {35, false, 28.25f, 36.45f}},
      // Lanzarote's north-eastern extreme
      {11, Side::East, {55, false, -13.42f, 29.17f}},
      {11, Side::North, {55, false, -13.42f, 29.17f}},
      // the Australian mainland: each extreme a single vertex
      {13, Side::West, {335, false, 113.33f, -26.17f}},
      {13, Side::East, {177, false, 153.67f, -28.67f}},
      {13, Side::South, {150, false, 146.42f, -39.17f}},
      {13, Side::North, {223, false, 142.42f, -10.83f}},
      // Melville and Bathurst: west end, southernmost, east end
      {14, Side::West, {353, false, 130.08f, -11.83f}},
      {14, Side::South, {355, false, 131.00f, -12.00f}},
      {14, Side::East, {356, false, 131.50f, -11.58f}},
      // Kangaroo Island: west end, east end, northernmost
      {15, Side::West, {360, false, 136.58f, -35.92f}},
      {15, Side::East, {363, false, 138.08f, -35.92f}},
      {15, Side::North, {364, false, 137.42f, -35.67f}},
      // Tasmania: Cape Grim, South East Cape
      {16, Side::North, {366, false, 144.83f, -40.67f}},
      {16, Side::South, {374, false, 146.83f, -43.58f}},
      // the North Island: Cape Palliser, East Cape, Cape Reinga
      {17, Side::South, {395, false, 175.25f, -41.58f}},
      {17, Side::East, {408, false, 178.50f, -37.67f}},
      {17, Side::North, {426, false, 172.83f, -34.50f}},
      {17, Side::West, {426, false, 172.83f, -34.50f}},
      // the South Island: West Cape, Slope Point, Cape Farewell
      {18, Side::West, {440, false, 166.50f, -45.92f}},
      {18, Side::South, {446, false, 169.00f, -46.67f}},
      {18, Side::North, {469, false, 172.58f, -40.67f}},
      // Stewart Island's triangle
      {19, Side::West, {485, false, 167.58f, -47.33f}},
      {19, Side::South, {485, false, 167.58f, -47.33f}},
      {19, Side::East, {486, false, 168.25f, -47.00f}},
      {19, Side::North, {487, false, 168.00f, -46.67f}},
      // Sumatra: the north-western tip, the east coast
      {20, Side::West, {488, false, 95.33f, 5.67f}},
      {20, Side::East, {524, false, 106.17f, -3.00f}},
      // Java: the western end, the south-eastern corner
      {21, Side::West, {554, false, 105.50f, -6.67f}},
      {21, Side::South, {573, false, 114.42f, -8.58f}},
      // Bali: its western end, and how far it reaches south and east
      {22, Side::West, {0, false, 114.42f, -8.17f}},
      {22, Side::South, {0, false, 115.17f, -8.67f}},
      {22, Side::East, {0, false, 115.67f, -8.25f}},
      // Lombok, Sumbawa and Flores
      {23, Side::West, {601, false, 116.00f, -8.92f}},
      {23, Side::South, {603, false, 117.17f, -9.08f}},
      {23, Side::East, {616, false, 123.67f, -8.33f}},
      {23, Side::North, {627, false, 117.75f, -8.08f}},
      // Alor: its start is its western and southern extreme
      {24, Side::West, {633, false, 124.33f, -8.42f}},
      {24, Side::South, {633, false, 124.33f, -8.42f}},
      // Wetar's north-eastern corner
      {25, Side::East, {638, false, 126.67f, -7.50f}},
      // Sumba: the western end, the southernmost vertex, the eastern end
      {26, Side::West, {640, false, 119.00f, -9.42f}},
      {26, Side::South, {644, false, 120.42f, -10.25f}},
      {26, Side::East, {0, false, 120.92f, -10.00f}},
  };
  // Lanzarote, the Northland loop, and the Flores and eastern lobes
  b.loops = {{53, 56, -13.83f, 28.83f}, {419, 432, 174.92f, -37.00f}, {608, 623, 119.50f, -8.58f},
             {614, 617, 122.42f, -8.67f}};
  b.twice = {{11, -13.83f, 28.83f}, {17, 174.92f, -37.00f}, {23, 119.50f, -8.58f}, {23, 122.42f, -8.67f}};

  // ---------------------------------------------------------- resolution
  // every value on the 5-minute grid but finer minutes in 3 to 50
  b.grid = {{.span = {1, 2}}, {.span = {38, 38}}, {.span = {51, 648}}};
  b.onGridShares = {{.span = {1, 648}, .percent = "98.8"}, {.span = {1, 62}, .percent = "87.1"}};
  b.offGridValues = {
      {.span = {1, 62}, .axis = Axis::Lon, .values = {2.73f, -15.80f, -15.37f}},
      {.span = {1, 14}, .values = {34.90f, 34.93f, 34.97f, 35.30f}},  // Crete
      {.span = {15, 26}, .values = {34.70f}},                           // Cyprus
      {.span = {27, 31}, .values = {2.73f, 39.27f}},                    // Mallorca
      {.span = {32, 35}, .values = {35.88f, 36.45f}},                   // Rhodes
      {.span = {36, 37}, .values = {39.22f, 39.30f, 39.05f}},           // Lesbos
      {.span = {39, 39}, .values = {38.57f, 38.40f}},                   // Faial-Pico
      {.span = {40, 40}, .values = {37.80f}},                           // Sao Miguel
      {.span = {41, 45}, .values = {28.38f}},                           // Tenerife
      {.span = {46, 50}, .values = {-15.80f, -15.37f}},                 // Gran Canaria
  };

  // ---------------------------------------------------------- lengths, per run
  b.lengthRanges = {
      {.span = {1, 62}, .min = "0.19", .minAt = {12}, .max = "0.75", .maxAt = {31}},
      {.span = {63, 352}, .min = "0.26", .minAt = {118}, .max = "0.97", .maxAt = {333}},
      {.span = {353, 487}, .min = "0.23", .minAt = {379}, .max = "0.78", .maxAt = {487}},
      {.span = {488, 648}, .min = "0.26", .minAt = {556}, .max = "0.86", .maxAt = {633}},
  };
  b.medians = {
      {.span = {1, 648}, .value = "0.51"},
      {.span = {1, 62}, .value = "0.41"},
      {.span = {63, 352}, .value = "0.52"},
      {.span = {353, 487}, .value = "0.49"},
      {.span = {488, 648}, .value = "0.51"},
  };
  b.steps = {{.span = {353, 487}, .axis = Axis::Lon, .max = "0.75"},
             {.span = {353, 487}, .axis = Axis::Lat, .max = "0.67"}};
  b.axisParallel = {
      {.span = {63, 352}, .eastWest = 25, .northSouth = 22},
      {.span = {353, 487}, .either = 13},
      {.span = {488, 648}, .eastWest = 17, .northSouth = 5},
  };
  b.due = {
      {.pos = 38, .heading = Heading::South, .along = 26.00f},    // Chios
      {.pos = 40, .heading = Heading::East, .along = 37.80f},     // Sao Miguel
      {.pos = 52, .heading = Heading::North, .along = -13.83f},   // up Fuerteventura's east coast
      {.pos = 58, .heading = Heading::South, .along = -14.25f},   // down to the start
      {.pos = 92, .heading = Heading::East, .along = -31.58f},    // the head of the Bight
      {.pos = 93, .heading = Heading::East, .along = -31.58f},
      {.pos = 94, .heading = Heading::East, .along = -31.58f},
      {.pos = 352, .heading = Heading::South, .along = 115.17f},  // back to Cape Leeuwin
      {.pos = 353, .heading = Heading::East, .along = -11.83f},
      {.pos = 361, .heading = Heading::East, .along = -36.17f},   // Kangaroo Island's south shore
      {.pos = 366, .heading = Heading::South, .along = 144.83f},  // from Cape Grim
      {.pos = 380, .heading = Heading::North, .along = 148.33f},  // to Eddystone Point
      {.pos = 381, .heading = Heading::North, .along = 148.33f},
      {.pos = 462, .heading = Heading::North, .along = 174.33f},  // from Cape Campbell
      {.pos = 553, .heading = Heading::West, .along = 5.67f},     // closing Sumatra
      {.pos = 573, .heading = Heading::North, .along = 114.42f},  // Java's coast facing Bali
      {.pos = 574, .heading = Heading::North, .along = 114.42f},
  };
  b.headings = {
      // the Northland loop leaves the isthmus northward and comes back from
      // the west
      {.span = {419, 419}, .heading = Heading::North},
      {.span = {432, 432}, .heading = Heading::East},
      // Java's south coast runs east with one step back west
      {.span = {554, 572}, .heading = Heading::East, .except = {556}},
  };

  // ---------------------------------------------------------- vertices
  // Fuerteventura-Lanzarote, the Auckland isthmus and the two joints of the
  // Lombok-Sumbawa-Flores ring are passed twice; Bali begins on Java
  b.uniqueVertices = {{.span = {1, 648},
                       .twice = {{-13.83f, 28.83f}, {174.92f, -37.00f}, {119.50f, -8.58f}, {122.42f, -8.67f},
                                 {114.42f, -8.17f}}}};
  b.vertexCounts = {
      {.span = {1, 648}, .positions = 652},
      {.span = {1, 62}, .positions = 66},
      {.span = {63, 352}, .positions = 290, .distinct = 290},
      {.span = {353, 487}, .positions = 135, .distinct = 134},
      {.span = {488, 648}, .positions = 161, .distinct = 158},
  };
  // Bali reaches south before east; Sumba runs along its south coast to the
  // southernmost vertex and the eastern end before it turns back west
  b.ordered = {
      {.span = {596, 600}, .points = {{115.17f, -8.67f}, {115.67f, -8.25f}}},
      {.span = {640, 648}, .points = {{120.42f, -10.25f}, {120.92f, -10.00f}}},
  };
  b.extremeSets = {
      // the run's easternmost is Cyprus's north-eastern tip
      {.span = {1, 62}, .side = Side::East, .points = {{34.50f, 35.58f}}},
      // Melville's two northernmost vertices
      {.span = {353, 359}, .side = Side::North, .points = {{131.33f, -11.33f}, {130.33f, -11.33f}}},
      // Tasmania: Cape Grim and the next vertex; the straight east coast
      {.span = {366, 387}, .side = Side::West, .points = {{144.83f, -40.67f}, {144.83f, -41.17f}}},
      {.span = {366, 387}, .side = Side::East, .points = {{148.33f, -42.00f}, {148.33f, -41.50f}, {148.33f, -41.00f}}},
      // Cape Campbell and the next vertex
      {.span = {440, 484}, .side = Side::East, .points = {{174.33f, -41.83f}, {174.33f, -41.33f}}},
      // Sumatra's two northernmost and two southernmost vertices
      {.span = {488, 553}, .side = Side::North, .points = {{95.33f, 5.67f}, {95.92f, 5.67f}}},
      {.span = {488, 553}, .side = Side::South, .points = {{104.75f, -5.75f}, {105.75f, -5.75f}}},
      // Java: three easternmost, two northernmost
      {.span = {554, 595}, .side = Side::East, .points = {{114.42f, -8.58f}, {114.42f, -8.17f}, {114.42f, -7.67f}}},
      {.span = {554, 595}, .side = Side::North, .points = {{107.08f, -5.83f}, {106.08f, -5.83f}}},
      // the run's extreme vertices
      {.span = {488, 648}, .side = Side::West, .points = {{95.33f, 5.67f}}},
      {.span = {488, 648}, .side = Side::East, .points = {{126.67f, -7.50f}}},
      {.span = {488, 648}, .side = Side::South, .points = {{120.42f, -10.25f}}},
      {.span = {488, 648}, .side = Side::North, .points = {{95.33f, 5.67f}, {95.92f, 5.67f}}},
  };
  // every chain but the mainland and the North Island begins at its
  // westernmost vertex: Fuerteventura at the southern of two, Tasmania at
  // the northern of two
  b.startRules = {{.span = {1, 648},
                   .exceptions = {{.first = 51, .rule = StartAt::WesternmostSouthern},
                                  {.first = 63, .rule = StartAt::Free},
                                  {.first = 366, .rule = StartAt::WesternmostNorthern},
                                  {.first = 388, .rule = StartAt::Free},
                                  {.first = 440, .rule = StartAt::WesternmostOnly},
                                  {.first = 488, .rule = StartAt::WesternmostOnly},
                                  {.first = 554, .rule = StartAt::WesternmostOnly},
                                  {.first = 601, .rule = StartAt::WesternmostOnly}}}};

  // ---------------------------------------------------------- what is drawn
  b.inside = {
      // no other island of the Balearics, the Azores or the Canaries, and
      // no Madeira or Cape Verde: Menorca, Ibiza, Terceira, Flores, La Palma,
      // La Gomera, El Hierro, Madeira, Santiago
      {.point = {4.10f, 39.97f}, .rings = {1, 648}, .inside = false},
      {.point = {1.42f, 38.98f}, .rings = {1, 648}, .inside = false},
      {.point = {-27.22f, 38.72f}, .rings = {1, 648}, .inside = false},
      {.point = {-31.20f, 39.45f}, .rings = {1, 648}, .inside = false},
      {.point = {-17.85f, 28.67f}, .rings = {1, 648}, .inside = false},
      {.point = {-17.22f, 28.12f}, .rings = {1, 648}, .inside = false},
      {.point = {-18.00f, 27.75f}, .rings = {1, 648}, .inside = false},
      {.point = {-16.95f, 32.75f}, .rings = {1, 648}, .inside = false},
      {.point = {-23.62f, 15.08f}, .rings = {1, 648}, .inside = false},
      // the inlets of the mainland ring: Spencer Gulf, Gulf St Vincent, Port
      // Phillip, the Gulf of Carpentaria, Joseph Bonaparte Gulf, King Sound,
      // Exmouth Gulf and both arms of Shark Bay
      {.point = {137.10f, -34.10f}, .rings = {63, 352}, .inside = false},
      {.point = {138.20f, -34.80f}, .rings = {63, 352}, .inside = false},
      {.point = {144.80f, -38.15f}, .rings = {63, 352}, .inside = false},
      {.point = {139.00f, -14.50f}, .rings = {63, 352}, .inside = false},
      {.point = {128.90f, -14.30f}, .rings = {63, 352}, .inside = false},
      {.point = {123.50f, -16.90f}, .rings = {63, 352}, .inside = false},
      {.point = {114.30f, -22.10f}, .rings = {63, 352}, .inside = false},
      {.point = {114.05f, -26.05f}, .rings = {63, 352}, .inside = false},
      {.point = {113.55f, -26.20f}, .rings = {63, 352}, .inside = false},
      // Fraser Island and Groote Eylandt lie off the mainland ring and are
      // drawn nowhere
      {.point = {153.10f, -25.30f}, .rings = {1, 648}, .inside = false},
      {.point = {136.60f, -14.00f}, .rings = {1, 648}, .inside = false},
      // Melville and Bathurst are one ring across Apsley Strait
      {.point = {130.44f, -11.55f}, .rings = {353, 359}},
      // no ring for the islands of Bass Strait: King Island, Flinders Island
      {.point = {143.95f, -39.85f}, .rings = {1, 648}, .inside = false},
      {.point = {148.00f, -40.00f}, .rings = {1, 648}, .inside = false},
      // Java does not take in Madura
      {.point = {113.50f, -7.05f}, .rings = {554, 595}, .inside = false},
      // the strait between Lombok and Sumbawa lies inside the ring
      {.point = {116.71f, -8.60f}, .rings = {601, 632}},
  };
  // the North Island and the South Island are nearest at (174.83, -41.33)
  // and (174.33, -41.33), 0.50 apart on one latitude
  b.clearances = {{.a = {388, 439}, .b = {440, 484}, .distance = "0.500", .compare = Compare::Is}};
  b.lineCrossings = {
      // four vertices on -31.58 at the head of the Bight are the northernmost
      // of the south coast
      {.span = {63, 156}, .axis = Axis::Lat, .value = -31.58f, .onStarts = {92, 93, 94, 95}},
      // Java's north coast from the north-eastern corner to (112.83, -7.50)
      // stays between -7.67 and -7.50
      {.span = {575, 577}, .axis = Axis::Lat, .value = -7.68f},
      {.span = {575, 577}, .axis = Axis::Lat, .value = -7.49f},
      // Sumatra's two crossings of the equator; no vertex on it
      {.span = {488, 648}, .axis = Axis::Lat, .value = 0.00f, .crossing = {502, 533}},
  };
  return b;
}

}  // namespace kes::outline_check
