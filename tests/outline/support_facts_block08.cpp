// Block 8: the mainland from Yamal along Arctic Russia, around Scandinavia
// and the Baltic, down Atlantic Europe, along the Mediterranean with the Sea
// of Marmara behind the Dardanelles, and North Africa to Morocco.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;

BlockFacts FactsBlock08() {
  BlockFacts b;
  b.block = 8;
  b.count = 700;
  b.lonMin = -9.33f, b.lonMax = 69.08f, b.latMin = 30.25f, b.latMax = 71.17f;
  b.values.fiveMinuteGrid = true;
  // shortest 0.240 at 350 by the Loire; longest 1.614 at 14, out to Vaygach
  b.lengths = LengthFact{24, 350, 161, 14};
  b.joins = {{67.33f, 70.42f, 66.92f, 70.00f}, {-8.50f, 33.25f, -8.83f, 32.83f}, true, true};
  // the Dardanelles: one line drawn up and down again, the Sea of Marmara
  // closing between its two passes
  b.contacts.touchPoints = {{26.17f, 40.00f}, {26.58f, 40.33f}};
  b.contacts.overlapPairs = {{541, 553}};
  b.repeats = {{541, 553}};
  b.chains = {{1, 700, K::Continued, 67.33f, 70.42f, -9.33f, 69.08f, 30.25f, 71.17f, Vertex{-8.83f, 32.83f}}};
  b.rows = {
      {1, {67.33f, 70.42f, 66.92f, 70.00f}},      // west coast of Yamal
      {5, {68.33f, 69.00f, 69.08f, 68.75f}},      // head of Baydaratskaya Bay
      {14, {61.75f, 69.75f, 60.17f, 70.08f}},     // out to Vaygach Island
      {49, {44.50f, 68.50f, 43.25f, 68.67f}},     // to Cape Kanin Nos
      {62, {40.17f, 65.08f, 40.67f, 64.58f}},     // into the Dvina Bay
      {79, {32.83f, 66.67f, 32.25f, 67.17f}},     // head of the Kandalaksha Bay
      {89, {41.25f, 66.75f, 41.25f, 67.25f}},     // eastern end of the Kola Peninsula
      {102, {30.00f, 69.83f, 28.75f, 70.17f}},    // head of the Varangerfjord
      {111, {25.58f, 70.58f, 25.67f, 71.17f}},    // up to the North Cape
      {154, {5.25f, 61.50f, 4.83f, 61.17f}},      // coast north of Bergen
      {165, {6.83f, 58.08f, 7.67f, 58.00f}},      // past the southern tip of Norway
      {175, {12.00f, 57.42f, 12.33f, 56.92f}},    // Kattegat coast of Sweden
      {176, {12.33f, 56.92f, 12.92f, 56.50f}},    // and southward
      {180, {13.00f, 55.42f, 13.67f, 55.42f}},    // south coast of Skåne, eastward
      {214, {22.42f, 65.83f, 23.17f, 65.75f}},    // head of the Gulf of Bothnia
      {239, {29.75f, 60.25f, 30.17f, 59.83f}},    // head of the Gulf of Finland
      {253, {24.33f, 57.25f, 23.83f, 57.00f}},    // head of the Gulf of Riga
      {266, {19.25f, 54.33f, 18.67f, 54.33f}},    // head of the Gulf of Gdańsk
      {276, {13.67f, 54.33f, 13.33f, 54.67f}},    // east coast of Rügen
      {293, {10.50f, 57.25f, 10.50f, 57.58f}},    // to the northern tip of Jutland
      {317, {5.50f, 52.25f, 5.08f, 52.42f}},      // south shore of the Zuiderzee
      {336, {-1.33f, 49.67f, -1.92f, 49.67f}},    // north coast of the Cotentin
      {345, {-4.75f, 48.50f, -4.67f, 48.00f}},    // from the western tip of Brittany south
      {350, {-2.50f, 47.50f, -2.33f, 47.33f}},    // north of the mouth of the Loire
      {351, {-2.33f, 47.33f, -1.92f, 47.00f}},    // straight across the mouth of the Loire
      {361, {-1.67f, 43.42f, -2.17f, 43.33f}},    // corner of the Bay of Biscay
      {381, {-9.25f, 39.33f, -9.33f, 38.83f}},    // west of Lisbon
      {394, {-6.00f, 36.25f, -5.50f, 36.08f}},    // European shore of the Strait of Gibraltar
      {395, {-5.50f, 36.08f, -5.00f, 36.50f}},    // into the Mediterranean
      {426, {7.42f, 43.67f, 8.00f, 43.83f}},      // Riviera, from France into Italy
      {452, {15.67f, 37.92f, 16.00f, 37.92f}},    // toe of Italy
      {464, {17.92f, 39.92f, 18.25f, 39.83f}},    // to the tip of the heel of Italy
      {487, {13.08f, 45.75f, 13.58f, 45.67f}},    // head of the Adriatic
      {516, {22.92f, 38.00f, 23.50f, 37.92f}},    // from the Gulf of Corinth to the Saronic Gulf
      {519, {24.00f, 38.17f, 24.58f, 38.00f}},    // out to the southern end of Euboea
      {525, {23.17f, 39.25f, 22.83f, 39.58f}},    // Aegean coast of Thessaly
      {526, {22.83f, 39.58f, 22.50f, 40.00f}},    // and northward
      {541, {26.17f, 40.00f, 26.58f, 40.33f}},    // up the Dardanelles
      {545, {28.17f, 41.00f, 28.83f, 41.00f}},    // north shore of the Sea of Marmara
      {546, {28.83f, 41.00f, 29.42f, 40.67f}},    // straight across the mouth of the Bosporus
      {553, {26.58f, 40.33f, 26.17f, 40.00f}},    // down the Dardanelles
      {554, {26.17f, 40.00f, 26.00f, 39.42f}},    // Aegean coast of Anatolia
      {586, {36.00f, 36.92f, 36.08f, 36.67f}},    // head of the Gulf of Iskenderun
      {601, {32.67f, 31.00f, 32.33f, 31.25f}},    // Sinai coast to Port Said
      {632, {19.58f, 30.42f, 19.17f, 30.25f}},    // bottom of the Gulf of Sidra
      {659, {10.75f, 36.50f, 11.00f, 36.92f}},    // to the tip of Cap Bon
      {692, {-5.42f, 35.83f, -5.92f, 35.75f}},    // African shore of the Strait of Gibraltar
      {700, {-8.50f, 33.25f, -8.83f, 32.83f}},    // south-west of El Jadida
  };
  b.landmarks = {
      {131, true, 12.92f, 67.83f},   // tip of the Lofoten
      {313, false, 5.50f, 53.25f},   // the Zuiderzee lies open between these two
      {318, true, 5.08f, 52.92f},
      // the three vertices on the prime meridian
      {332, true, 0.00f, 49.25f},
      {409, true, 0.00f, 39.92f},
      {680, true, 0.00f, 35.92f},
      {387, false, -8.92f, 37.08f},  // Cape St. Vincent, where the Algarve begins
      {513, true, 21.83f, 38.25f},   // where the Peloponnese touches the mainland
  };
  b.extremes = {
      {0, Side::East, {5, true, 69.08f, 68.75f}},     // head of Baydaratskaya Bay
      {0, Side::North, {111, true, 25.67f, 71.17f}},  // the North Cape
      {0, Side::West, {381, true, -9.33f, 38.83f}},   // west of Lisbon
      {0, Side::South, {632, true, 19.17f, 30.25f}},  // bottom of the Gulf of Sidra
  };
  // the Sea of Marmara closes inside the chain, gone round clockwise with
  // the water on its right
  b.loops = {{542, 552, 26.58f, 40.33f, Turn::Clockwise}};
  b.twice = {{1, 26.17f, 40.00f}, {1, 26.58f, 40.33f}};

  b.lengthRanges = {
      {.span = {1, 700}, .min = "0.240", .minAt = {350}, .max = "1.614", .maxAt = {14}},
      // the tenth longest segment
      {.span = {103, 103}, .min = "1.25", .max = "1.25"},
  };
  b.medians = {{.span = {1, 700}, .value = "0.585"}};
  // the ten longest, all on the Arctic stretch north of 56 degrees
  b.longest = {{.span = {1, 700}, .at = {14, 97, 117, 130, 96, 107, 102, 135, 49, 103}}};
  b.due = {
      {89, Heading::North, 41.25f},  // eastern end of the Kola Peninsula
      // the south shore of the Sea of Marmara is one straight line
      {549, Heading::West, 40.33f},
      {550, Heading::West, 40.33f},
      {551, Heading::West, 40.33f},
      {552, Heading::West, 40.33f},
  };
  b.uniqueVertices = {{.span = {1, 700}, .twice = {{26.17f, 40.00f}, {26.58f, 40.33f}}}};
  b.vertexCounts = {{.span = {1, 700}, .positions = 701, .distinct = 699},
                    {.span = {542, 552}, .positions = 11, .distinct = 11}};
  // stated places without a position, in the order the coast reaches them
  b.ordered = {{.span = {1, 700},
                .points = {{-9.17f, 43.00f},      // north-west corner of Galicia
                           {0.25f, 38.75f},       // Cabo de la Nao
                           {22.58f, 40.58f}}},    // head of the Thermaic Gulf
               // the narrow notch in to Stockholm
               {.span = {192, 194}, .points = {{18.00f, 59.33f}}}};
  b.extremeSets = {
      // the Sea of Marmara's extent: east to the Bosporus, its north shore
      // along 41.00, its south shore along 40.33 back to the Dardanelles
      {.span = {542, 552}, .side = Side::East, .points = {{29.42f, 40.67f}}},
      {.span = {542, 552}, .side = Side::North, .points = {{28.17f, 41.00f}, {28.83f, 41.00f}}},
      {.span = {542, 552}, .side = Side::West, .points = {{26.58f, 40.33f}}},
      {.span = {542, 552},
       .side = Side::South,
       .points = {{26.58f, 40.33f}, {26.92f, 40.33f}, {27.25f, 40.33f}, {27.83f, 40.33f}, {28.42f, 40.33f}}},
      // the head of the Adriatic
      {.span = {465, 509}, .side = Side::North, .points = {{13.08f, 45.75f}}},
      // Norway's west coast reaches farthest west north of Bergen
      {.span = {112, 175}, .side = Side::West, .points = {{4.83f, 61.17f}}},
      // the head of the Gulf of Bothnia, at 65.83 degrees north
      {.span = {181, 247}, .side = Side::North, .points = {{22.42f, 65.83f}}},
      // the northern tip of Jutland
      {.span = {284, 312}, .side = Side::North, .points = {{10.50f, 57.58f}}},
      // the western tip of Brittany
      {.span = {327, 350}, .side = Side::West, .points = {{-4.75f, 48.50f}}},
  };
  // at the head of the Gulf of Finland the coast turns back along the south shore
  b.turns = {{239, TurnSide::Right, "145"}};
  // Cabo de la Nao stands out as the sharpest point of the Mediterranean
  // coast of Spain (the end of 406)
  b.sharpestTurns = {{.span = {395, 425}, .pos = 406}};
  // the narrow notch in to Stockholm turns back at its head; the spike to
  // southern Euboea turns back at its tip
  b.turnCounts = {
      {.span = {192, 193}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {519, 520}, .side = TurnSide::Left, .above = 90, .count = 1},
  };
  b.headings = {
      {.span = {284, 293}, .heading = Heading::North},  // up the east coast of Jutland
      {.span = {693, 700}, .heading = Heading::South},  // south-west along the Atlantic coast of Morocco
      {.span = {693, 700}, .heading = Heading::West},
  };
  // Segment 520 comes back from the southern end of Euboea within 0.05 of
  // segment 519: segment 521 begins where 520 ends.
  b.clearances = {{.a = {519, 519}, .b = {521, 521}, .distance = "0.05", .compare = Compare::Below}};
  b.lineCrossings = {
      // the Oslofjord is drawn only as far as 59.33 degrees north
      {.span = {166, 175}, .axis = Axis::Lat, .value = 59.33f, .onEnds = {170}},
      // the prime meridian: a vertex on it in Normandy, near Castellón and in
      // Algeria; Cabo de la Nao lies east of it between shores west of it, so
      // two segments cross it there without a vertex on it
      {.span = {1, 700}, .axis = Axis::Lon, .value = 0.00f, .crossing = {406, 407}, .onEnds = {332, 409, 680}},
  };
  return b;
}

}  // namespace kes::outline_check
