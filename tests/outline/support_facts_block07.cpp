// Block 7: the mainland through South-East and East Asia and the Russian Far
// East to the 180-degree meridian in the Gulf of Anadyr, Chukotka beyond the
// meridian, and the Siberian Arctic coast from the meridian west to Yamal.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;

BlockFacts FactsBlock07() {
  BlockFacts b;
  b.block = 7;
  b.count = 696;
  b.lonMin = -180.00f, b.lonMax = 180.00f, b.latMin = 1.42f, b.latMax = 77.75f;
  // the 5-minute grid but for the latitude of the first cut, 65.05 (65 03')
  b.values = {true, {{468, 469, false, true}}};
  // shortest 0.192 at 343, west of Magadan; longest 2.755 at 614, Taymyr
  b.lengths = LengthFact{19, 343, 276, 614};
  b.joins = {{95.83f, 16.08f, 96.25f, 16.33f}, {66.83f, 70.83f, 67.33f, 70.42f}, true, true};
  // the spike to Bolshoy Begichev Island and the island's ring meet there
  b.contacts.touchPoints = {{112.83f, 74.08f}};
  b.chains = {
      // the mainland from Burma to the meridian in the Gulf of Anadyr
      {1, 468, K::Continued, 95.83f, 16.08f, 95.83f, 180.00f, 1.42f, 65.05f, Vertex{180.00f, 65.05f}},
      // Chukotka beyond the meridian
      {469, 497, K::Cut, -180.00f, 65.05f, -180.00f, -169.83f, 64.25f, 69.08f, Vertex{-180.00f, 69.08f}},
      // the Arctic coast from the meridian west to Yamal, on into block 8
      {498, 696, K::Continued, 180.00f, 69.08f, 66.83f, 180.00f, 66.25f, 77.75f, Vertex{67.33f, 70.42f}},
  };
  b.rows = {
      {1, {95.83f, 16.08f, 96.25f, 16.33f}},       // eastern Irrawaddy delta
      {3, {96.75f, 16.58f, 96.92f, 16.92f}},       // head of the Gulf of Martaban
      {40, {103.50f, 1.42f, 104.25f, 1.42f}},      // southern tip of the Malay Peninsula
      {68, {100.00f, 13.33f, 100.42f, 13.50f}},    // head of the Gulf of Thailand
      {84, {104.83f, 9.08f, 105.00f, 8.67f}},      // to the tip of the Ca Mau peninsula
      {98, {109.25f, 12.83f, 109.25f, 13.25f}},    // easternmost stretch of Vietnam
      {111, {105.92f, 18.42f, 105.58f, 19.00f}},   // western end of the Gulf of Tonkin
      {126, {109.92f, 20.33f, 110.25f, 20.33f}},   // Leizhou Peninsula on the Hainan Strait
      {137, {113.50f, 22.17f, 113.67f, 22.67f}},   // into the Pearl River estuary
      {168, {122.08f, 30.00f, 121.67f, 30.08f}},   // into Hangzhou Bay along its south shore
      {171, {120.75f, 30.17f, 120.42f, 30.33f}},   // to the head of Hangzhou Bay
      {174, {121.17f, 30.67f, 121.50f, 30.83f}},   // north shore of Hangzhou Bay
      {175, {121.50f, 30.83f, 121.92f, 30.92f}},   // south side of the Yangtze mouth
      {178, {121.25f, 31.67f, 121.83f, 31.67f}},   // north side of the Yangtze mouth
      {196, {122.33f, 36.83f, 122.58f, 37.33f}},   // east tip of the Shandong Peninsula
      {209, {117.92f, 38.25f, 117.58f, 38.58f}},   // western end of Bohai Bay
      {226, {121.67f, 39.17f, 121.17f, 38.75f}},   // south tip of the Liaodong Peninsula
      {248, {126.33f, 34.83f, 126.58f, 34.33f}},   // south-west tip of Korea
      {273, {130.08f, 42.08f, 130.67f, 42.25f}},   // mouth of the Tumen
      {278, {131.75f, 43.25f, 132.33f, 43.25f}},   // across the base of the Vladivostok peninsula
      {302, {141.08f, 51.83f, 141.33f, 52.17f}},   // narrows of the Strait of Tartary
      {321, {135.25f, 54.67f, 135.17f, 54.92f}},   // head of Uda Bay
      {343, {148.83f, 59.25f, 148.92f, 59.42f}},   // shortest segment, west of Magadan
      {345, {149.00f, 59.67f, 149.50f, 59.75f}},   // north shore of the Sea of Okhotsk
      {348, {150.83f, 59.50f, 151.33f, 59.58f}},   // past Magadan eastward
      {349, {151.33f, 59.58f, 151.67f, 59.33f}},   // east of Magadan
      {350, {151.67f, 59.33f, 151.08f, 59.08f}},   // to the western tip of a peninsula
      {377, {163.25f, 62.50f, 164.42f, 62.67f}},   // head of Penzhina Bay
      {407, {156.50f, 51.25f, 156.67f, 50.92f}},   // to Cape Lopatka
      {465, {177.50f, 64.33f, 177.50f, 64.75f}},   // straight across the Anadyr estuary
      {468, {179.58f, 64.92f, 180.00f, 65.05f}},   // chain 1 ends on the meridian
      {469, {-180.00f, 65.05f, -179.67f, 65.17f}}, // Chukotka beyond the meridian begins
      {487, {-170.58f, 65.83f, -169.83f, 66.08f}}, // to Cape Dezhnev
      {497, {-179.08f, 68.75f, -180.00f, 69.08f}}, // Chukotka ends on the meridian
      {498, {180.00f, 69.08f, 179.75f, 69.17f}},   // the Arctic coast begins on the meridian
      {505, {172.00f, 70.00f, 170.58f, 70.08f}},   // to Cape Shelagsky
      {522, {160.67f, 69.58f, 159.50f, 69.83f}},   // East Siberian Sea, west of the Kolyma
      {523, {159.50f, 69.83f, 160.00f, 70.25f}},   // near the mouth of the Kolyma
      {541, {142.42f, 72.75f, 140.67f, 72.83f}},   // to Cape Svyatoy Nos
      {564, {126.92f, 73.42f, 124.83f, 73.67f}},   // along the front of the Lena delta
      // Bolshoy Begichev Island: the spike out, the ring, the spike back
      {576, {113.67f, 73.50f, 112.83f, 74.08f}},
      {577, {112.83f, 74.08f, 113.33f, 74.42f}},
      {578, {113.33f, 74.42f, 112.08f, 74.50f}},
      {579, {112.08f, 74.50f, 111.58f, 74.33f}},
      {580, {111.58f, 74.33f, 112.83f, 74.08f}},
      {581, {112.83f, 74.08f, 113.00f, 73.67f}},
      {589, {107.58f, 73.17f, 106.50f, 73.17f}},   // head of the Khatanga Gulf
      {608, {106.08f, 77.42f, 104.08f, 77.75f}},   // to Cape Chelyuskin
      {614, {99.42f, 76.17f, 96.67f, 76.00f}},     // longest segment, Kara Sea coast of Taymyr
      {633, {82.83f, 71.83f, 81.58f, 71.67f}},     // straight across the Yenisei Gulf
      {645, {78.00f, 71.25f, 78.50f, 71.00f}},     // head of Gydan Bay
      {663, {73.92f, 69.08f, 75.50f, 69.00f}},     // into the mouth of the Taz estuary
      {670, {72.50f, 66.50f, 71.58f, 66.25f}},     // to the head of the Gulf of Ob
      {688, {71.67f, 73.17f, 71.17f, 73.50f}},     // northern end of the Yamal peninsula
      {696, {66.83f, 70.83f, 67.33f, 70.42f}},     // west coast of Yamal
  };
  b.landmarks = {
      {471, true, -179.92f, 66.00f},  // nearest the meridian between Chukotka's ends
      {472, true, -179.00f, 66.33f},  // head of the Gulf of Kresta
      {562, false, 129.83f, 72.75f},  // the Lena delta's front begins
      {565, true, 123.00f, 73.67f},   // and ends
      {628, true, 80.33f, 73.50f},    // mouth of the Yenisei Gulf
      {653, false, 74.17f, 72.92f},   // headland where the Gulf of Ob begins
      {671, true, 70.50f, 66.67f},    // across the head of the Gulf of Ob
  };
  b.extremes = {
      {0, Side::North, {608, true, 104.08f, 77.75f}},    // Cape Chelyuskin
      {2, Side::South, {481, true, -173.00f, 64.25f}},   // Chukotka's south-eastern corner
      {2, Side::East, {487, true, -169.83f, 66.08f}},    // Cape Dezhnev
      {3, Side::North, {608, true, 104.08f, 77.75f}},
      {3, Side::South, {670, true, 71.58f, 66.25f}},     // head of the Gulf of Ob
  };
  // Bolshoy Begichev Island runs counter-clockwise like the mainland
  b.loops = {{577, 580, 112.83f, 74.08f, Turn::CounterClockwise}};
  b.twice = {{3, 112.83f, 74.08f}};

  b.offGridVertices = {{.span = {1, 696}, .axis = Axis::Lat, .ends = {468}, .starts = {469}},
                       {.span = {1, 696}, .axis = Axis::Lon}};
  b.offGridCounts = {{.span = {1, 696}, .axis = Axis::Both, .values = 2}};
  b.offGridValues = {{.span = {1, 696}, .axis = Axis::Both, .values = {65.05f}}};
  b.lengthRanges = {{.span = {1, 696}, .min = "0.192", .minAt = {343}, .max = "2.755", .maxAt = {614}}};
  b.medians = {
      {.span = {1, 696}, .value = "0.587"},
      // the Arctic stretch is the coarsest
      {.span = {523, 696}, .value = "0.94"},
      {.span = {1, 522}, .value = "0.54"},
  };
  // all five segments longer than 2 degrees lie on the Arctic stretch
  b.longer = {{.span = {1, 696}, .than = "2.000", .count = 5, .at = {564, 569, 608, 614, 616}}};
  b.due = {
      {40, Heading::East, 1.42f},      // the southern tip of the Malay Peninsula
      {44, Heading::North, 103.42f},   // four records up the peninsula's east coast
      {45, Heading::North, 103.42f},
      {46, Heading::North, 103.42f},
      {47, Heading::North, 103.42f},
      {98, Heading::North, 109.25f},   // Vietnam's easternmost stretch
      {178, Heading::East, 31.67f},    // straight out of the Yangtze mouth
      {278, Heading::East, 43.25f},    // across the base of the Vladivostok peninsula
      {336, Heading::East, 59.33f},    // two records on one parallel
      {337, Heading::East, 59.33f},
      {465, Heading::North, 177.50f},  // across the Anadyr estuary
  };
  b.lengthRanges.push_back({.span = {44, 47}, .min = "0.50", .max = "0.50"});
  b.uniqueVertices = {{.span = {1, 696}, .twice = {{112.83f, 74.08f}}}};
  b.vertexCounts = {{.span = {1, 696}, .positions = 699, .distinct = 698},
                    // the three chains
                    {.span = {1, 468}, .positions = 469},
                    {.span = {469, 497}, .positions = 30},
                    {.span = {498, 696}, .positions = 200}};
  // stated places without a position, in the order the coast reaches them
  b.ordered = {{.span = {1, 696},
                .points = {{98.67f, 8.25f},      // notch into Phang Nga Bay
                           {137.33f, 53.50f},    // heads of the two deep bays of the
                           {136.67f, 53.75f},    // Sea of Okhotsk's south shore
                           {160.33f, 61.83f},    // head of Gizhiga Bay
                           {170.33f, 59.92f},    // Cape Olyutorsky
                           {169.58f, 68.75f},    // head of Chaun Bay
                           {78.33f, 72.00f}}}};  // head of the narrow arm of Gydan
  b.extremeSets = {
      // segment 40 draws the lowest latitude of the mainland and the block
      {.span = {1, 468}, .side = Side::South, .points = {{103.50f, 1.42f}, {104.25f, 1.42f}}},
      {.span = {1, 696}, .side = Side::South, .points = {{103.50f, 1.42f}, {104.25f, 1.42f}}},
      // between its ends Chukotka comes no nearer the meridian than this
      {.span = {470, 496}, .side = Side::West, .points = {{-179.92f, 66.00f}}},
      // the easternmost stretch of the coast of Vietnam
      {.span = {85, 111}, .side = Side::East, .points = {{109.25f, 12.83f}, {109.25f, 13.25f}}},
      // heads, ends and tips that the coast reaches
      {.span = {41, 84}, .side = Side::North, .points = {{100.42f, 13.50f}}},    // head of the Gulf of Thailand
      {.span = {69, 111}, .side = Side::South, .points = {{105.00f, 8.67f}}},    // tip of Ca Mau
      {.span = {111, 129}, .side = Side::West, .points = {{105.58f, 19.00f}}},   // western end of the Gulf of Tonkin
      {.span = {168, 174}, .side = Side::West, .points = {{120.42f, 30.33f}}},   // head of Hangzhou Bay
      {.span = {175, 178}, .side = Side::West, .points = {{121.25f, 31.67f}}},   // apex of the Yangtze wedge
      {.span = {196, 226}, .side = Side::West, .points = {{117.58f, 38.58f}}},   // western end of Bohai Bay
      {.span = {378, 464}, .side = Side::South, .points = {{156.67f, 50.92f}}},  // Cape Lopatka
      {.span = {672, 696}, .side = Side::North, .points = {{71.17f, 73.50f}}},   // northern end of Yamal
  };
  b.headings = {
      {.span = {1, 3}, .heading = Heading::North},      // north-east to the head of the Gulf of Martaban
      {.span = {1, 3}, .heading = Heading::East},
      {.span = {168, 171}, .heading = Heading::West},   // into Hangzhou Bay along its south shore
      {.span = {172, 174}, .heading = Heading::East},   // and back out along its north shore
      {.span = {279, 279}, .heading = Heading::South},  // back south out of Peter the Great Gulf
      {.span = {466, 468}, .heading = Heading::East},   // from the Anadyr estuary to the meridian
      {.span = {469, 472}, .heading = Heading::North},  // up the Gulf of Kresta
      {.span = {488, 497}, .heading = Heading::West},   // Chukchi Sea coast to the meridian
      {.span = {498, 505}, .heading = Heading::West},   // from the meridian to Cape Shelagsky
      {.span = {629, 632}, .heading = Heading::South},  // down the Yenisei Gulf's eastern shore
      {.span = {653, 670}, .heading = Heading::South},  // down the Gulf of Ob's eastern shore
  };
  // inlets drawn one segment in and one out, turning back at their heads:
  // the two triangular inlets of the Pearl River delta, the Yangtze wedge,
  // the narrow arm of Gydan and the notch at the mouth of the Taz
  b.turnCounts = {
      {.span = {135, 138}, .side = TurnSide::Right, .above = 45, .count = 2},
      {.span = {177, 178}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {639, 640}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {663, 664}, .side = TurnSide::Right, .above = 90, .count = 1},
  };
  b.meridianCuts = {{468, 469}, {497, 498}};
  return b;
}

}  // namespace kes::outline_check
