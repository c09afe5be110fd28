// Block 10: Shikoku concluded; Japan, the Ryukyu and Kuril islands, Sakhalin;
// the Arctic islands of Eurasia with Wrangel Island cut at the meridian; the
// islands of northern Europe, the British Isles and the central Mediterranean.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;
using T = TurnSide;

BlockFacts FactsBlock10() {
  BlockFacts b;
  b.block = 10;
  b.count = 614;
  b.lonMin = -180.00f, b.lonMax = 180.00f, b.latMin = 26.08f, b.latMax = 81.75f;
  // whole minutes everywhere; off the 5-minute grid only in Paramushir,
  // Wrangel Island, Franz Josef Land, Svalbard, the Faroes, the Shetland and
  // Orkney strokes, Funen, Zealand, Gotland, Saaremaa and Hiiumaa, and there
  // only latitudes but in Shetland and Funen
  b.values = {true,
              {{152, 157, false, true},
               {212, 218, false, true},
               {322, 397, false, true},
               {398, 401, false, true},
               {402, 403, true, true},
               {404, 404, false, true},
               {410, 414, true, true},
               {415, 422, false, true},
               {428, 442, false, true}}};
  b.joins = {{132.92f, 32.75f, 133.08f, 33.08f}, {21.33f, 38.08f, 21.08f, 37.75f}, true, false};
  b.chains = {
      // Shikoku's last 13 segments; they hold every vertex of the ring but
      // one, and with it the whole ring's extent
      {1, 13, K::Continued, 132.92f, 32.75f, 132.25f, 134.67f, 32.75f, 34.33f},
      {14, 91, K::Ring, 130.92f, 34.33f, 130.92f, 141.92f, 33.42f, 41.50f},    // Honshu
      {92, 133, K::Ring, 139.83f, 42.58f, 139.75f, 145.83f, 41.42f, 45.50f},   // Hokkaido
      {134, 136, K::Stroke, 127.75f, 26.08f, 127.75f, 128.25f, 26.08f, 26.83f, Vertex{128.25f, 26.83f}},  // Okinawa
      {137, 137, K::Stroke, 129.33f, 28.17f, 129.33f, 129.67f, 28.17f, 28.42f, Vertex{129.67f, 28.42f}},  // Amami Oshima
      {138, 139, K::Stroke, 145.50f, 43.83f, 145.50f, 146.17f, 43.83f, 44.33f, Vertex{146.17f, 44.33f}},  // Kunashir
      {140, 146, K::Ring, 146.92f, 44.42f, 146.92f, 148.83f, 44.42f, 45.50f},  // Iturup
      {147, 150, K::Ring, 149.50f, 45.67f, 149.50f, 150.50f, 45.67f, 46.25f},  // Urup
      {151, 151, K::Stroke, 151.75f, 46.83f, 151.75f, 152.17f, 46.83f, 47.17f, Vertex{152.17f, 47.17f}},  // Simushir
      {152, 157, K::Ring, 155.17f, 50.27f, 155.17f, 156.08f, 50.00f, 50.75f},  // Paramushir
      {158, 161, K::Ring, 137.25f, 54.83f, 137.25f, 138.08f, 54.58f, 55.17f},  // Bolshoy Shantar
      {162, 165, K::Ring, 163.33f, 58.50f, 163.33f, 164.42f, 58.50f, 59.17f},  // Karaginsky
      {166, 211, K::Ring, 141.75f, 53.33f, 141.67f, 144.33f, 45.92f, 54.33f},  // Sakhalin
      {212, 214, K::Cut, 180.00f, 71.53f, 178.67f, 180.00f, 70.83f, 71.53f},   // Wrangel, west
      {215, 218, K::Cut, -180.00f, 71.00f, -180.00f, -177.42f, 70.90f, 71.53f},  // Wrangel, east
      {219, 224, K::Ring, 140.58f, 73.50f, 140.58f, 143.50f, 73.17f, 73.92f},  // Bolshoy Lyakhovsky
      {225, 228, K::Ring, 140.17f, 74.25f, 140.17f, 141.00f, 73.92f, 74.25f},  // Maly Lyakhovsky
      {229, 235, K::Ring, 146.50f, 75.58f, 146.50f, 151.00f, 74.75f, 75.58f},  // New Siberia
      {236, 250, K::Ring, 137.17f, 75.25f, 137.17f, 145.00f, 74.67f, 76.17f},  // Kotelny, Bunge, Faddeyevsky
      {251, 260, K::Ring, 99.33f, 77.92f, 99.33f, 105.00f, 77.92f, 79.42f},    // Bolshevik
      {261, 277, K::Ring, 91.17f, 80.08f, 91.17f, 100.17f, 78.75f, 81.25f},    // October Revolution and beyond
      {278, 316, K::Ring, 51.67f, 71.58f, 51.67f, 69.08f, 70.58f, 77.00f},     // Novaya Zemlya
      {317, 321, K::Ring, 48.75f, 68.75f, 48.50f, 50.33f, 68.75f, 69.58f},     // Kolguyev
      {322, 335, K::Ring, 56.00f, 80.12f, 56.00f, 65.25f, 80.12f, 81.42f},     // eastern Franz Josef Land
      {336, 344, K::Ring, 54.25f, 80.80f, 54.25f, 58.83f, 80.63f, 81.75f},     // central Franz Josef Land
      {345, 347, K::Ring, 53.17f, 80.25f, 53.17f, 55.00f, 80.25f, 80.50f},     // the small island
      {348, 359, K::Ring, 44.50f, 80.55f, 44.50f, 51.17f, 80.05f, 80.90f},     // western Franz Josef Land
      {360, 397, K::Ring, 11.00f, 79.75f, 11.00f, 27.00f, 76.50f, 80.50f},     // Svalbard
      {398, 401, K::Ring, -7.42f, 62.08f, -7.42f, -6.33f, 62.00f, 62.37f},     // Faroes
      {402, 403, K::Stroke, -1.55f, 60.23f, -1.55f, -1.25f, 60.00f, 60.42f, Vertex{-1.25f, 60.00f}},  // Shetland
      {404, 404, K::Stroke, -3.25f, 59.17f, -3.25f, -2.75f, 58.93f, 59.17f, Vertex{-2.75f, 58.93f}},  // Orkney
      {405, 409, K::Ring, -7.25f, 57.58f, -7.25f, -6.17f, 57.58f, 58.50f},     // Lewis and Harris
      {410, 414, K::Ring, 9.75f, 55.47f, 9.75f, 10.75f, 55.05f, 55.58f},       // Funen
      {415, 422, K::Ring, 11.08f, 55.70f, 11.08f, 12.58f, 55.13f, 56.10f},     // Zealand
      {423, 427, K::Ring, 11.00f, 54.83f, 11.00f, 12.08f, 54.58f, 54.92f},     // Lolland and Falster
      {428, 433, K::Ring, 18.08f, 57.50f, 18.08f, 19.17f, 57.08f, 57.93f},     // Gotland
      {434, 438, K::Ring, 21.83f, 58.33f, 21.83f, 23.17f, 58.10f, 58.62f},     // Saaremaa
      {439, 442, K::Ring, 22.33f, 58.88f, 22.33f, 23.00f, 58.72f, 59.08f},     // Hiiumaa
      {443, 530, K::Ring, -5.58f, 50.08f, -6.67f, 1.83f, 50.00f, 58.58f},      // Great Britain
      {531, 559, K::Ring, -10.33f, 52.17f, -10.33f, -5.58f, 51.50f, 55.25f},   // Ireland
      {560, 568, K::Ring, 8.67f, 42.50f, 8.58f, 9.50f, 41.33f, 43.00f},        // Corsica
      {569, 583, K::Ring, 8.17f, 40.92f, 8.17f, 9.75f, 38.83f, 41.25f},        // Sardinia
      {584, 599, K::Ring, 12.33f, 37.92f, 12.33f, 15.67f, 36.67f, 38.25f},     // Sicily
      {600, 614, K::Ring, 21.08f, 37.75f, 21.08f, 23.17f, 36.42f, 38.25f},     // the Peloponnese
  };
  b.rows = {
      {1, {132.92f, 32.75f, 133.08f, 33.08f}},      // goes on from block 9's last
      {13, {132.67f, 33.67f, 132.25f, 33.42f}},     // closes Shikoku
      {14, {130.92f, 34.33f, 130.92f, 33.92f}},     // Honshu, due south to the vertex Kyushu shares
      {134, {127.75f, 26.08f, 127.83f, 26.42f}},    // Okinawa
      {135, {127.83f, 26.42f, 128.17f, 26.58f}},
      {136, {128.17f, 26.58f, 128.25f, 26.83f}},
      {137, {129.33f, 28.17f, 129.67f, 28.42f}},    // Amami Oshima
      {138, {145.50f, 43.83f, 145.83f, 44.08f}},    // Kunashir
      {139, {145.83f, 44.08f, 146.17f, 44.33f}},
      {151, {151.75f, 46.83f, 152.17f, 47.17f}},    // Simushir
      {152, {155.17f, 50.27f, 155.17f, 50.00f}},    // Paramushir's first
      {212, {180.00f, 71.53f, 178.67f, 71.12f}},    // Wrangel Island, every segment
      {213, {178.67f, 71.12f, 178.83f, 70.83f}},
      {214, {178.83f, 70.83f, 180.00f, 71.00f}},
      {215, {-180.00f, 71.00f, -179.17f, 70.90f}},
      {216, {-179.17f, 70.90f, -177.42f, 71.17f}},
      {217, {-177.42f, 71.17f, -178.25f, 71.53f}},
      {218, {-178.25f, 71.53f, -180.00f, 71.53f}},
      {316, {51.67f, 72.08f, 51.67f, 71.58f}},      // Novaya Zemlya, due south back to the start
      {323, {57.75f, 80.12f, 59.25f, 80.42f}},      // eastern Franz Josef Land to its first joint
      {333, {59.67f, 80.78f, 59.25f, 80.42f}},      // and back to it
      {360, {11.00f, 79.75f, 11.00f, 79.33f}},      // Svalbard, due south from the start
      {384, {20.92f, 79.33f, 23.83f, 79.17f}},      // the block's longest
      {387, {27.00f, 79.87f, 27.00f, 80.17f}},      // due north at Nordaustlandet's eastern end
      {402, {-1.55f, 60.23f, -1.25f, 60.42f}},      // Shetland
      {403, {-1.25f, 60.42f, -1.25f, 60.00f}},
      {404, {-3.25f, 59.17f, -2.75f, 58.93f}},      // Orkney
      {443, {-5.58f, 50.08f, -5.08f, 50.00f}},      // Great Britain's first, to the Lizard
      {612, {22.33f, 38.08f, 21.83f, 38.25f}},      // the Peloponnese to the vertex block 8 shares
      {614, {21.33f, 38.08f, 21.08f, 37.75f}},      // the block's last
  };
  b.landmarks = {
      // Shikoku
      {4, true, 134.08f, 33.25f},    // Cape Muroto
      {6, true, 134.67f, 33.83f},
      {7, true, 134.58f, 34.17f},
      {8, true, 134.08f, 34.33f},
      // Honshu
      {27, true, 135.75f, 33.42f},   // the Kii Peninsula
      {52, true, 141.92f, 39.67f},
      {57, true, 140.83f, 41.50f},   // the Shimokita Peninsula
      {64, false, 140.00f, 40.67f},  // three segments along 140.00
      {66, true, 140.00f, 39.42f},
      // Hokkaido
      {92, true, 139.75f, 42.25f},
      {94, true, 140.00f, 41.42f},
      {111, true, 145.83f, 43.42f},  // the Nemuro Peninsula
      {122, true, 141.92f, 45.50f},  // Cape Soya
      // Sakhalin
      {167, true, 141.67f, 52.25f},
      {168, true, 141.67f, 51.75f},
      {181, true, 142.00f, 45.92f},
      {196, true, 144.33f, 49.08f},  // the Terpeniya peninsula
      {207, true, 142.67f, 54.33f},
      // October Revolution Island and its neighbours
      {275, false, 95.58f, 81.25f},
      // Novaya Zemlya
      {281, true, 56.92f, 70.58f},
      {298, true, 69.08f, 76.83f},
      {299, true, 67.75f, 77.00f},
      {315, true, 51.67f, 72.08f},
      // eastern Franz Josef Land: the second joint, met twice
      {326, true, 62.33f, 80.92f},
      {331, true, 62.33f, 80.92f},
      // western Franz Josef Land: the head of the bay between its islands
      {356, true, 48.00f, 80.55f},
      // Svalbard
      {363, true, 15.08f, 78.22f},   // Isfjorden
      {367, true, 17.00f, 76.50f},   // the southern cape
      {381, true, 19.00f, 79.17f},
      {382, true, 18.75f, 79.70f},   // the head of the southern Hinlopen bay
      {383, true, 20.92f, 79.33f},   // across to Nordaustlandet
      {391, true, 20.00f, 80.50f},
      // Great Britain
      {457, true, 1.83f, 52.42f},
      {484, true, -3.17f, 58.58f},   // Caithness
      {491, true, -6.67f, 57.42f},   // Skye
      // Ireland
      {532, true, -9.58f, 51.50f},   // near Mizen Head
      {541, true, -5.58f, 54.25f},   // County Down
      {545, true, -7.50f, 55.25f},   // Inishowen
  };
  b.extremes = {
      {1, Side::South, {1, false, 132.92f, 32.75f}},
      {1, Side::East, {6, true, 134.67f, 33.83f}},
      {1, Side::North, {8, true, 134.08f, 34.33f}},
      {1, Side::West, {13, true, 132.25f, 33.42f}},
      {2, Side::South, {27, true, 135.75f, 33.42f}},
      {2, Side::East, {52, true, 141.92f, 39.67f}},
      {2, Side::North, {57, true, 140.83f, 41.50f}},
      {3, Side::West, {92, true, 139.75f, 42.25f}},
      {3, Side::South, {94, true, 140.00f, 41.42f}},
      {3, Side::East, {111, true, 145.83f, 43.42f}},
      {3, Side::North, {122, true, 141.92f, 45.50f}},
      {13, Side::South, {181, true, 142.00f, 45.92f}},
      {13, Side::East, {196, true, 144.33f, 49.08f}},
      {13, Side::North, {207, true, 142.67f, 54.33f}},
      {21, Side::North, {275, false, 95.58f, 81.25f}},
      {22, Side::South, {281, true, 56.92f, 70.58f}},
      {22, Side::East, {298, true, 69.08f, 76.83f}},
      {22, Side::North, {299, true, 67.75f, 77.00f}},
      {24, Side::East, {0, false, 65.25f, 81.00f}},
      {24, Side::North, {0, false, 64.58f, 81.42f}},
      {28, Side::South, {367, true, 17.00f, 76.50f}},
      {28, Side::North, {391, true, 20.00f, 80.50f}},
      {39, Side::South, {443, true, -5.08f, 50.00f}},  // the Lizard
      {39, Side::East, {457, true, 1.83f, 52.42f}},
      {39, Side::North, {484, true, -3.17f, 58.58f}},
      {39, Side::West, {491, true, -6.67f, 57.42f}},
      {40, Side::West, {531, false, -10.33f, 52.17f}},  // the Dingle peninsula
      {40, Side::South, {532, true, -9.58f, 51.50f}},
      {40, Side::East, {541, true, -5.58f, 54.25f}},
      {40, Side::North, {545, true, -7.50f, 55.25f}},
      {43, Side::West, {584, false, 12.33f, 37.92f}},  // Sicily's western tip
  };
  // the three lobes of eastern Franz Josef Land meet at two vertices
  b.twice = {{24, 59.25f, 80.42f}, {24, 62.33f, 80.92f}};
  b.contacts.touchPoints = {{59.25f, 80.42f}, {62.33f, 80.92f}};

  // 2,333 of the 2,456 values on the grid; the other 123 are latitudes but
  // five values of three longitudes
  b.onGridShares = {{.span = {1, 614}, .percent = "95.0"}};
  b.offGridCounts = {
      {.span = {1, 614}, .axis = Axis::Both, .values = 123},
      {.span = {1, 614}, .axis = Axis::Lon, .values = 5},
      {.span = {1, 614}, .axis = Axis::Lat, .values = 118},
  };
  // each of the chains the off-grid values are named for holds some
  for (const Span named : {Span{152, 157}, Span{212, 214}, Span{215, 218}, Span{322, 335}, Span{336, 344},
                           Span{345, 347}, Span{348, 359}, Span{360, 397}, Span{398, 401}, Span{402, 403},
                           Span{404, 404}, Span{410, 414}, Span{415, 422}, Span{428, 433}, Span{434, 438},
                           Span{439, 442}})
    b.offGridCounts.push_back({.span = named, .axis = Axis::Lat, .values = 1, .atLeast = true});
  b.offGridValues = {{.span = {1, 614}, .axis = Axis::Lon, .values = {-1.55f, 10.70f, 10.28f}}};
  // no point reached twice but the joints of eastern Franz Josef Land; the
  // nine open chains add a vertex position each
  b.uniqueVertices = {{.span = {1, 614}, .twice = {{59.25f, 80.42f}, {62.33f, 80.92f}}}};
  b.vertexCounts = {{.span = {1, 614}, .positions = 623, .distinct = 621}};

  // 0.18 (439, Hiiumaa) to 2.91 (384, Svalbard), median 0.56; the segments
  // over 2 degrees all lie on the Arctic islands
  b.lengthRanges = {
      {.span = {1, 614}, .min = "0.18", .minAt = {439}, .max = "2.91", .maxAt = {384}},
      {.span = {166, 211}, .min = "0.30", .max = "0.71"},  // every segment of Sakhalin
      {.span = {275, 275}, .min = "2.43", .max = "2.43"},
      {.span = {397, 397}, .min = "2.83", .max = "2.83"},  // closing Svalbard
  };
  b.medians = {{.span = {1, 614}, .value = "0.56"}};
  b.longer = {
      {.span = {1, 211}, .than = "2.00", .count = 0},
      {.span = {398, 614}, .than = "2.00", .count = 0},
  };
  // segment 275 is the longest of chains 13 to 22
  b.longest = {{.span = {166, 316}, .at = {275}}};

  b.due = {
      {14, Heading::South, 130.92f},
      {64, Heading::South, 140.00f},
      {65, Heading::South, 140.00f},
      {66, Heading::South, 140.00f},
      {316, Heading::South, 51.67f},
      {360, Heading::South, 11.00f},
      {387, Heading::North, 27.00f},
      {495, Heading::South, -6.00f},  // straight across Mull
      {559, Heading::West, 52.17f},   // Ireland, back to the start
      {569, Heading::South, 8.17f},   // Sardinia's first
  };

  // the chains start at their westernmost vertex, but Hokkaido (just before
  // it), Sakhalin, Kolguyev, Great Britain and Corsica, and the western
  // piece of Wrangel Island, which starts on the meridian
  b.startRules = {{.span = {14, 614},
                   .rule = StartAt::Westernmost,
                   .exceptions = {{92, StartAt::BeforeWesternmost},
                                  {166, StartAt::Free},
                                  {212, StartAt::Free},
                                  {317, StartAt::Free},
                                  {443, StartAt::Free},
                                  {560, StartAt::Free}}}};

  b.extremeSets = {
      {.span = {14, 91}, .side = Side::West, .points = {{130.92f, 34.33f}, {130.92f, 33.92f}}},
      {.span = {166, 211}, .side = Side::West, .points = {{141.67f, 52.25f}, {141.67f, 51.75f}}},
      {.span = {278, 316}, .side = Side::West, .points = {{51.67f, 71.58f}, {51.67f, 72.08f}}},
      {.span = {322, 335}, .side = Side::South, .points = {{56.00f, 80.12f}, {57.75f, 80.12f}}},
      {.span = {360, 397}, .side = Side::West, .points = {{11.00f, 79.75f}, {11.00f, 79.33f}}},
      {.span = {360, 397}, .side = Side::East, .points = {{27.00f, 79.87f}, {27.00f, 80.17f}}},
      // Sicily's north-east corner
      {.span = {584, 599}, .side = Side::North, .points = {{15.67f, 38.25f}}},
      {.span = {584, 599}, .side = Side::East, .points = {{15.67f, 38.25f}}},
  };
  b.lineCrossings = {
      // Sardinia: both ends of its first segment, and no other vertex, on
      // its westernmost meridian
      {.span = {569, 583}, .axis = Axis::Lon, .value = 8.17f, .onEnds = {569}, .onStarts = {569}},
  };

  // stated vertices without a position, in the order the coast passes them
  b.ordered = {
      {.span = {236, 250}, .points = {{141.00f, 75.75f}}},  // Kotelny's north coast dips to it
      // Bolshevik Island and October Revolution Island face each other
      // across the Shokalsky Strait
      {.span = {251, 260}, .points = {{100.58f, 78.83f}}},
      {.span = {261, 277}, .points = {{99.83f, 78.83f}}},
      {.span = {322, 335}, .points = {{59.25f, 80.42f}, {62.33f, 80.92f}, {65.25f, 81.00f}, {64.58f, 81.42f},
                                      {62.33f, 80.92f}, {59.25f, 80.42f}}},
      {.span = {360, 397}, .points = {{15.08f, 78.22f}, {17.00f, 76.50f}, {19.00f, 79.17f}, {18.75f, 79.70f},
                                      {20.92f, 79.33f}, {27.00f, 80.17f}, {20.00f, 80.50f}, {18.00f, 79.92f}}},
      {.span = {443, 530}, .points = {{-5.08f, 50.00f}, {1.83f, 52.42f}, {-3.33f, 56.00f}, {-3.17f, 58.58f},
                                      {-6.67f, 57.42f}, {-6.17f, 55.75f}, {-2.67f, 51.58f}}},
      {.span = {600, 614}, .points = {{22.83f, 37.83f}, {21.83f, 38.25f}}},  // the isthmus of Corinth
  };

  // Wrangel Island's two pieces, read across the meridian, close into one
  // counter-clockwise ring
  b.meridianRings = {{.span = {212, 218}}};

  // the heads of bays and inlets are right turns: the bay between Alexandra
  // Land and George Land, the wedge into Isfjorden
  b.turnCounts = {
      {.span = {356, 357}, .side = T::Right, .above = 0, .count = 1},
      {.span = {363, 364}, .side = T::Right, .above = 90, .count = 1},
  };

  // stated without a position, at the positions the plan gives them
  b.landmarks.insert(b.landmarks.end(), {
      {393, true, 18.00f, 79.92f},   // the head of the northern Hinlopen bay
      {471, true, -3.33f, 56.00f},   // the head of the Firth of Forth
      {497, true, -6.17f, 55.75f},   // the spike out to Islay
      {525, true, -2.67f, 51.58f},   // the head of the Severn estuary
      {610, true, 22.83f, 37.83f},   // the isthmus of Corinth
  });
  // Cape Tainaron and Cape Maleas tie as the Peloponnese's southernmost
  b.lineCrossings.push_back({.span = {600, 614}, .axis = Axis::Lat, .value = 36.42f, .onEnds = {603, 605}});
  b.turnCounts.insert(b.turnCounts.end(), {
      {.span = {471, 472}, .side = T::Right, .above = 90, .count = 1},  // the Forth, a narrow inlet
      {.span = {525, 526}, .side = T::Right, .above = 90, .count = 1},  // the Severn, a narrow inlet
      {.span = {497, 498}, .side = T::Left, .above = 90, .count = 1},   // the narrow spike out to Islay
  });
  // the way the coasts run, where the text says so
  using Hd = Heading;
  b.headings = {
      {.span = {1, 4}, .heading = Hd::East},    // Shikoku: along the Pacific coast to Cape Muroto
      {.span = {9, 13}, .heading = Hd::West},   // and west along the Inland Sea coast
      {.span = {15, 20}, .heading = Hd::East},  // Honshu: east along the Inland Sea coast
      // south-west along the Sea of Japan coast, past the Noto Peninsula
      {.span = {67, 91}, .heading = Hd::West, .except = {76}},
      // Hokkaido: south to its southern tip; east past Uchiura Bay; south
      // along the Sea of Japan coast
      {.span = {92, 94}, .heading = Hd::South},
      {.span = {95, 111}, .heading = Hd::East, .except = {97, 98}},
      {.span = {123, 133}, .heading = Hd::South, .except = {130}},
      // Sakhalin: south along the west coast, north to its northern tip,
      // south-west round the northern end
      {.span = {166, 181}, .heading = Hd::South},
      {.span = {197, 207}, .heading = Hd::North},
      {.span = {208, 211}, .heading = Hd::South},
      // Novaya Zemlya: south-east to the southern tip, up the whole Kara Sea
      // coast, south-west down the Barents Sea coast
      {.span = {278, 281}, .heading = Hd::South},
      {.span = {278, 281}, .heading = Hd::East},
      {.span = {282, 298}, .heading = Hd::North},
      {.span = {300, 315}, .heading = Hd::West},
      // Svalbard: south down the west coast to the southern cape, north up
      // the west shore of Storfjorden and south down its east shore; west
      // along the north coasts of Nordaustlandet and Spitsbergen
      {.span = {360, 367}, .heading = Hd::South},
      {.span = {368, 372}, .heading = Hd::North},
      {.span = {373, 375}, .heading = Hd::South},
      {.span = {388, 397}, .heading = Hd::West},
      // east along Nordaustlandet's south coast to its eastern end
      {.span = {384, 386}, .heading = Hd::East},
      // Great Britain: east along the Channel coast to the Strait of Dover,
      // north-east to its easternmost vertex
      {.span = {444, 453}, .heading = Hd::East},
      {.span = {456, 457}, .heading = Hd::North},
      {.span = {456, 457}, .heading = Hd::East},
      // Ireland: south-east along the Kerry coast, east along the south
      // coast, north up the east coast, west along the north coast, south
      // down the west coast but for Clew Bay
      {.span = {531, 532}, .heading = Hd::South},
      {.span = {531, 532}, .heading = Hd::East},
      {.span = {533, 537}, .heading = Hd::East},
      {.span = {538, 541}, .heading = Hd::North},
      {.span = {543, 545}, .heading = Hd::West},
      {.span = {546, 558}, .heading = Hd::South, .except = {551}},
      // the Peloponnese: west from the isthmus of Corinth along the Gulf's
      // south shore
      {.span = {611, 612}, .heading = Hd::West},
  };
  // Kotelny's north coast dips to an inward vertex, at the position the plan
  // gives it; the heads of the two Hinlopen bays are right turns, the
  // southern one a narrow one
  b.landmarks.push_back({246, true, 141.00f, 75.75f});
  b.turnCounts.insert(b.turnCounts.end(), {
      {.span = {246, 247}, .side = T::Right, .above = 0, .count = 1},
      {.span = {382, 383}, .side = T::Right, .above = 90, .count = 1},
      {.span = {393, 394}, .side = T::Right, .above = 0, .count = 1},
  });
  // the heads of the two Hinlopen bays stay 0.78 apart: Spitsbergen and
  // Nordaustlandet are one piece of land
  b.clearances = {{.a = {382, 383}, .b = {393, 394}, .distance = "0.78", .compare = Compare::Is}};
  return b;
}

}  // namespace kes::outline_check
