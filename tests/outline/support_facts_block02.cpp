// Block 2: the mainland of the Americas from 37.75 S on the Pacific side round the southern tip
// and up the Atlantic side to the north shore of the Gulf of St. Lawrence.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;

BlockFacts FactsBlock02() {
  BlockFacts b;
  b.block = 2;
  b.count = 698;
  b.lonMin = -97.92f, b.lonMax = -34.75f, b.latMin = -53.83f, b.latMax = 50.33f;
  b.joins = {{-73.67f, -37.75f, -73.42f, -38.17f}, {-60.92f, 50.17f, -60.00f, 50.17f}, true, true};
  // the whole block lies on the 5-minute grid
  b.values.fiveMinuteGrid = true;
  b.lengths = LengthFact{16, 439, 112, 56};
  // the Outer Banks drawn out and back (564, 565) leave the chain on the
  // point it comes back to; Cape Cod's outer arm (608, 609) overlaps itself,
  // and 610 turns west from the middle of 608
  b.contacts.touchPoints = {{-75.75f, 36.08f}};
  b.contacts.overlapPairs = {{564, 565}, {608, 609}, {608, 610}};
  b.repeats = {{564, 565}};
  b.chains = {
      {1, 698, K::Continued, -73.67f, -37.75f, -97.92f, -34.75f, -53.83f, 50.33f},
  };
  b.rows = {
      {1, {-73.67f, -37.75f, -73.42f, -38.17f}},
      // Cape Froward
      {81, {-72.00f, -53.67f, -71.25f, -53.83f}},
      // across the head of the Rio de la Plata
      {156, {-58.50f, -34.33f, -58.33f, -34.00f}},
      // the easternmost point
      {232, {-34.83f, -8.17f, -34.75f, -7.50f}},
      // up the Para estuary to Belem
      {266, {-48.17f, -0.83f, -48.50f, -1.58f}},
      // the Paria peninsula's south side
      {318, {-63.00f, 10.50f, -62.17f, 10.67f}},
      // the strait of Lake Maracaibo
      {342, {-71.42f, 10.92f, -71.42f, 10.33f}},
      // Galveston Bay, the one inlet crossed at its head
      {474, {-95.08f, 29.67f, -94.75f, 29.83f}},
      // the Caribbean end of the narrowest crossing of Panama
      {379, {-79.58f, 9.58f, -79.83f, 9.25f}},
      // the westernmost point, north of Tampico
      {456, {-97.75f, 21.92f, -97.92f, 22.42f}},
      // the Outer Banks, out and back
      {564, {-75.75f, 36.08f, -75.50f, 35.75f}},
      {565, {-75.50f, 35.75f, -75.75f, 36.08f}},
      // Cape Cod's outer arm, north and back
      {608, {-70.00f, 41.67f, -70.00f, 42.00f}},
      {609, {-70.00f, 42.00f, -70.00f, 41.75f}},
      // across the mouth of Chignecto Bay to Cape Chignecto
      {629, {-64.83f, 45.67f, -64.92f, 45.33f}},
      // to Quebec City and back down the north shore
      {678, {-70.50f, 47.00f, -71.17f, 46.83f}},
      {679, {-71.17f, 46.83f, -70.75f, 47.17f}},
      // the northernmost point
      {692, {-64.75f, 50.25f, -64.00f, 50.33f}},
      {698, {-60.92f, 50.17f, -60.00f, 50.17f}},
  };
  // where each stretch of the route begins, and the stated vertices whose
  // segments are named
  b.landmarks = {
      {19, false, -72.83f, -43.75f},   // the Moraleda Channel
      {30, false, -73.83f, -43.83f},   // the outer coast of the Chonos Archipelago
      {47, false, -74.92f, -47.75f},   // the island groups south of the Golfo de Penas
      {69, false, -74.50f, -52.42f},   // the western entrance of the Strait of Magellan
      {90, false, -68.33f, -52.33f},   // Cabo Virgenes
      {117, false, -64.33f, -43.00f},  // Punta Ninfas
      {139, false, -62.00f, -39.00f},  // out of Bahia Blanca
      {157, false, -58.33f, -34.00f},  // the Uruguayan shore
      {176, false, -50.17f, -30.00f},
      {205, false, -40.83f, -21.00f},
      {233, true, -34.83f, -7.00f},
      {234, false, -34.83f, -7.00f},
      {254, false, -43.50f, -2.42f},
      {267, false, -48.50f, -1.58f},  // Belem, where 267 crosses the Para river
      {284, false, -49.92f, 1.75f},   // Cabo Norte
      {310, false, -60.25f, 8.58f},   // the Orinoco delta
      {321, true, -64.00f, 10.67f},
      {322, false, -64.00f, 10.67f},  // across the mouth of the Gulf of Cariaco
      {352, false, -71.92f, 11.50f},  // out of the strait of Lake Maracaibo
      {371, false, -76.75f, 8.58f},   // the mouth of the Gulf of Uraba
      {398, false, -83.25f, 15.00f},  // Cabo Gracias a Dios
      {414, false, -88.25f, 17.50f},
      {437, false, -91.33f, 18.83f},  // the eastern mouth of the Laguna de Terminos
      {458, false, -97.75f, 22.83f},
      {460, true, -97.75f, 24.33f},
      {467, false, -97.42f, 27.17f},
      {490, false, -89.25f, 29.00f},  // the southern point of the Mississippi delta
      {511, false, -85.33f, 29.67f},  // Cape San Blas
      {528, false, -81.08f, 25.08f},  // Cape Sable
      {553, false, -76.58f, 34.75f},
      {563, true, -75.75f, 36.08f},
      {568, false, -76.00f, 36.83f},  // across the James River estuary
      {589, false, -75.00f, 38.42f},
      {626, false, -67.00f, 45.17f},
      {644, true, -61.00f, 45.50f},   // across Chedabucto Bay
      {645, false, -61.00f, 45.50f},  // Cape Breton Island
      {653, true, -62.00f, 45.83f},   // across St. Georges Bay
      {661, false, -64.83f, 47.75f},  // Chaleur Bay
  };
  b.extremes = {
      {0, Side::West, {456, true, -97.92f, 22.42f}},
      {0, Side::East, {232, true, -34.75f, -7.50f}},
      {0, Side::South, {81, true, -71.25f, -53.83f}},
      {0, Side::North, {692, true, -64.00f, 50.33f}},
  };
  b.twice = {{1, -75.75f, 36.08f}};

  b.medians = {{.span = {1, 698}, .value = "0.51"}};
  b.longer = {{.span = {1, 698}, .than = "1.00", .count = 2, .at = {56, 642}}};
  // Guanabara Bay closed along -23.00; the Paria peninsula's north side; the
  // coast of Nicaragua; Tamaulipas from 22.83 to 24.33; Cape Cod's outer arm
  b.due = {
      // straight along latitude -23.00 from the bay of Ilha Grande past Rio
      {195, Heading::East, -23.00f},   {196, Heading::East, -23.00f},
      {197, Heading::East, -23.00f},   {319, Heading::West, 10.67f},   {320, Heading::West, 10.67f},
      {321, Heading::West, 10.67f},    {394, Heading::North, -83.50f}, {395, Heading::North, -83.50f},
      {458, Heading::North, -97.75f},  {459, Heading::North, -97.75f}, {460, Heading::North, -97.75f},
      {608, Heading::North, -70.00f},  {609, Heading::South, -70.00f},
      // out of Chaleur Bay along latitude 48.08
      {663, Heading::East, 48.08f},
  };
  // the way the coast runs where the route names both ends of a stretch
  b.headings = {
      {.span = {1, 9}, .heading = Heading::South},      // Chile to the Chacao Channel
      {.span = {10, 11}, .heading = Heading::East},     // the channel's mainland shore
      {.span = {14, 18}, .heading = Heading::South},    // the Gulfs of Ancud and Corcovado
      {.span = {19, 23}, .heading = Heading::South},    // into the Moraleda Channel
      {.span = {24, 29}, .heading = Heading::North},    // out along the Chonos Archipelago
      {.span = {82, 89}, .heading = Heading::East},     // Cape Froward to Cabo Virgenes
      {.span = {90, 103}, .heading = Heading::North},   // Patagonia to Golfo San Jorge
      {.span = {104, 107}, .heading = Heading::West},   // into Golfo San Jorge
      {.span = {112, 116}, .heading = Heading::North},  // to Punta Ninfas
      {.span = {157, 162}, .heading = Heading::East},   // Montevideo to Punta del Este
      {.span = {163, 175}, .heading = Heading::North},  // Uruguay and southern Brazil
      {.span = {163, 175}, .heading = Heading::East},
      {.span = {176, 194}, .heading = Heading::North},  // past Santos to the bay of Ilha Grande
      {.span = {205, 232}, .heading = Heading::North},  // eastern Brazil
      {.span = {234, 236}, .heading = Heading::North},  // past Natal
      {.span = {237, 253}, .heading = Heading::West},   // the north coast of Brazil
      {.span = {276, 283}, .heading = Heading::North},  // past Macapa to Cabo Norte
      {.span = {323, 326}, .heading = Heading::West},   // Venezuela to Cabo Codera
      {.span = {342, 344}, .heading = Heading::South},  // down Lake Maracaibo's eastern shore
      {.span = {346, 351}, .heading = Heading::North},  // up its western shore and out
      {.span = {352, 355}, .heading = Heading::North},  // the Guajira peninsula
      {.span = {411, 413}, .heading = Heading::North},  // Belize
      {.span = {432, 436}, .heading = Heading::South},  // Campeche
      {.span = {457, 466}, .heading = Heading::North},  // Tamaulipas
      {.span = {467, 472}, .heading = Heading::North},  // Texas to Galveston Bay
      {.span = {467, 472}, .heading = Heading::East},
      {.span = {476, 489}, .heading = Heading::East},   // Texas and Louisiana
      {.span = {529, 534}, .heading = Heading::North},  // Florida's Atlantic coast
      {.span = {566, 567}, .heading = Heading::North},  // the barrier north of the spike
      {.span = {578, 584}, .heading = Heading::South},  // Chesapeake Bay's eastern shore
      {.span = {585, 588}, .heading = Heading::North},  // Delmarva's Atlantic coast
      {.span = {610, 611}, .heading = Heading::West},   // from Cape Cod's arm to Boston
      {.span = {626, 628}, .heading = Heading::East},   // the New Brunswick shore of Fundy
      {.span = {667, 678}, .heading = Heading::West},   // up the St. Lawrence to Quebec City
      {.span = {679, 686}, .heading = Heading::North},  // back down its north shore
      {.span = {679, 686}, .heading = Heading::East},
      {.span = {687, 698}, .heading = Heading::East},   // the north shore of the Gulf
  };
  // tips and points named by the side they face
  b.extremeSets = {
      {.span = {117, 127}, .side = Side::East, .points = {{-63.58f, -42.58f}}},   // Peninsula Valdes
      {.span = {476, 496}, .side = Side::South, .points = {{-89.25f, 29.00f}}},   // the Mississippi delta
      {.span = {476, 496}, .side = Side::East, .points = {{-89.08f, 29.17f}}},
      {.span = {511, 552}, .side = Side::South, .points = {{-81.08f, 25.08f}}},   // Cape Sable
      {.span = {578, 588}, .side = Side::South, .points = {{-76.00f, 37.17f}}},   // Delmarva
      {.span = {645, 652}, .side = Side::East, .points = {{-59.83f, 46.00f}}},    // Cape Breton Island
      {.span = {645, 652}, .side = Side::North, .points = {{-60.67f, 47.00f}}},
      {.span = {661, 678}, .side = Side::East, .points = {{-64.25f, 48.83f}}},    // the Gaspe Peninsula
  };
  b.uniqueVertices = {{.span = {1, 698}, .twice = {{-75.75f, 36.08f}}}};
  b.vertexCounts = {{.span = {1, 698}, .positions = 699, .distinct = 698}};
  // the places each stretch of the route passes, in drawing order
  b.ordered = {
      {.span = {1, 18}, .points = {{-73.67f, -37.75f}, {-73.58f, -41.75f}, {-72.83f, -43.75f}}},
      // the Moraleda Channel's end, and the Chonos Archipelago's northern end
      {.span = {19, 29}, .points = {{-72.83f, -43.75f}, {-73.58f, -45.50f}, {-73.83f, -43.83f}}},
      // the Taitao Peninsula's south-western cape, the head of the Golfo de
      // Penas and the wedge-shaped inlet
      {.span = {30, 46}, .points = {{-73.83f, -43.83f}, {-75.50f, -46.92f}, {-74.00f, -46.83f}, {-74.50f, -48.33f}}},
      {.span = {47, 68},
       .points = {{-74.92f, -47.75f}, {-75.58f, -49.17f}, {-75.00f, -49.92f}, {-74.50f, -50.00f}, {-74.33f, -51.00f},
                  {-74.50f, -52.42f}}},
      // a short inlet, Cape Froward, the First Narrows and Cabo Virgenes
      {.span = {69, 89},
       .points = {{-74.50f, -52.42f}, {-74.17f, -52.17f}, {-71.25f, -53.83f}, {-69.58f, -52.50f}, {-68.33f, -52.33f}}},
      // Golfo San Jorge: southern cape, head, northern cape; Punta Ninfas
      {.span = {90, 116},
       .points = {{-68.33f, -52.33f}, {-65.75f, -47.17f}, {-67.50f, -46.00f}, {-65.58f, -45.00f}, {-64.33f, -43.00f}}},
      // Peninsula Valdes; the head of Bahia Blanca
      {.span = {117, 138}, .points = {{-64.33f, -43.00f}, {-63.58f, -42.58f}, {-62.25f, -38.75f}, {-62.00f, -39.00f}}},
      // Cabo San Antonio; the Parana delta
      {.span = {139, 156}, .points = {{-62.00f, -39.00f}, {-56.75f, -36.33f}, {-58.50f, -34.33f}, {-58.33f, -34.00f}}},
      // Montevideo, Punta del Este
      {.span = {157, 175}, .points = {{-58.33f, -34.00f}, {-56.25f, -34.83f}, {-55.00f, -34.83f}, {-50.17f, -30.00f}}},
      // Santos, the bay of Ilha Grande, Cabo Frio, Cabo de Sao Tome
      {.span = {176, 204},
       .points = {{-50.17f, -30.00f}, {-46.33f, -24.00f}, {-44.67f, -23.00f}, {-42.00f, -22.92f}, {-41.00f, -22.00f},
                  {-40.83f, -21.00f}}},
      // Salvador
      {.span = {205, 233}, .points = {{-40.83f, -21.00f}, {-38.42f, -13.00f}, {-34.75f, -7.50f}, {-34.83f, -7.00f}}},
      // the north-eastern corner of Brazil
      {.span = {234, 253}, .points = {{-34.83f, -7.00f}, {-35.42f, -5.25f}, {-43.50f, -2.42f}}},
      // the head of the inlet of Sao Jose and Sao Marcos
      {.span = {254, 265}, .points = {{-43.50f, -2.42f}, {-44.58f, -2.83f}, {-48.17f, -0.83f}}},
      // Belem; the head of the Amazon mouth
      {.span = {266, 283}, .points = {{-48.17f, -0.83f}, {-48.50f, -1.58f}, {-51.42f, -1.25f}, {-49.92f, 1.75f}}},
      // the Essequibo notch
      {.span = {284, 309}, .points = {{-49.92f, 1.75f}, {-58.58f, 6.75f}, {-60.25f, 8.58f}}},
      // the Orinoco notch; the tip of the Paria peninsula
      {.span = {310, 321}, .points = {{-60.25f, 8.58f}, {-61.00f, 8.42f}, {-62.17f, 10.67f}, {-64.00f, 10.67f}}},
      // Cabo Codera; the tip of the Paraguana peninsula
      {.span = {322, 341}, .points = {{-64.00f, 10.67f}, {-66.17f, 10.58f}, {-69.92f, 12.17f}, {-71.42f, 10.92f}}},
      // Lake Maracaibo's southern end; back out through the strait
      {.span = {342, 351}, .points = {{-71.42f, 10.92f}, {-71.08f, 9.17f}, {-71.50f, 10.58f}, {-71.92f, 11.50f}}},
      // Punta Gallinas
      {.span = {352, 370}, .points = {{-71.92f, 11.50f}, {-71.67f, 12.42f}, {-76.75f, 8.58f}}},
      // the head of the Gulf of Uraba
      {.span = {371, 397}, .points = {{-76.75f, 8.58f}, {-76.75f, 7.83f}, {-79.83f, 9.25f}, {-83.25f, 15.00f}}},
      // the inner end of the Gulf of Honduras
      {.span = {398, 413}, .points = {{-83.25f, 15.00f}, {-89.00f, 16.00f}, {-88.25f, 17.50f}}},
      // Chetumal Bay's head; Ambergris Caye; the Yucatan's corners
      {.span = {414, 436},
       .points = {{-88.25f, 17.50f}, {-88.17f, 18.33f}, {-87.92f, 17.92f}, {-86.83f, 21.33f}, {-90.33f, 21.00f},
                  {-91.33f, 18.83f}}},
      // the western mouth of the Laguna de Terminos
      {.span = {437, 466}, .points = {{-91.33f, 18.83f}, {-91.83f, 18.58f}, {-97.92f, 22.42f}, {-97.42f, 27.17f}}},
      // Galveston Bay: in, across its head, back
      {.span = {467, 489},
       .points = {{-97.42f, 27.17f}, {-95.08f, 29.67f}, {-94.75f, 29.83f}, {-94.75f, 29.42f}, {-89.25f, 29.00f}}},
      // the delta's eastern corner; Lake Pontchartrain; the head of Mobile Bay
      {.span = {490, 510},
       .points = {{-89.25f, 29.00f}, {-89.08f, 29.17f}, {-90.42f, 30.08f}, {-88.00f, 30.67f}, {-85.33f, 29.67f}}},
      // Tampa Bay
      {.span = {511, 527}, .points = {{-85.33f, 29.67f}, {-82.42f, 27.92f}, {-81.08f, 25.08f}}},
      // Cape Canaveral
      {.span = {528, 552}, .points = {{-81.08f, 25.08f}, {-80.58f, 28.50f}, {-76.58f, 34.75f}}},
      // the Neuse estuary; Albemarle Sound; the barrier beach
      {.span = {553, 567},
       .points = {{-76.58f, 34.75f}, {-76.83f, 35.00f}, {-76.75f, 35.92f}, {-75.75f, 36.08f}, {-75.50f, 35.75f},
                  {-76.00f, 36.83f}}},
      // the Potomac; the head of Chesapeake Bay; the tip of Delmarva
      {.span = {568, 588},
       .points = {{-76.00f, 36.83f}, {-76.92f, 38.25f}, {-76.00f, 39.50f}, {-76.00f, 37.17f}, {-75.00f, 38.42f}}},
      // Delaware Bay's head; Cape May; Narragansett Bay; Buzzards Bay
      {.span = {589, 607},
       .points = {{-75.00f, 38.42f}, {-75.58f, 39.50f}, {-75.00f, 39.00f}, {-71.33f, 41.75f}, {-70.67f, 41.67f},
                  {-70.00f, 41.67f}}},
      // Boston; Penobscot Bay
      {.span = {608, 625}, .points = {{-70.00f, 41.67f}, {-71.00f, 42.33f}, {-68.83f, 44.42f}, {-67.00f, 45.17f}}},
      // the Bay of Fundy's wedge
      {.span = {626, 644}, .points = {{-67.00f, 45.17f}, {-64.83f, 45.67f}, {-64.25f, 45.42f}, {-61.00f, 45.50f}}},
      // Cape Breton Island's eastern and northern points
      {.span = {645, 660}, .points = {{-61.00f, 45.50f}, {-59.83f, 46.00f}, {-60.67f, 47.00f}, {-62.00f, 45.83f}}},
      // the head of Chaleur Bay; the Gaspe Peninsula's tip
      {.span = {661, 678}, .points = {{-64.83f, 47.75f}, {-66.33f, 48.08f}, {-64.25f, 48.83f}, {-71.17f, 46.83f}}},
      // the mouth of the Saguenay; Pointe-des-Monts
      {.span = {679, 698}, .points = {{-71.17f, 46.83f}, {-69.67f, 48.17f}, {-67.33f, 49.33f}, {-64.00f, 50.33f}}},
  };
  b.clearances = {
      // the mouth of Otway Sound, 0.25 wide, the narrowest place of its loop
      {.a = {74, 75}, .b = {79, 80}, .distance = "0.25", .compare = Compare::Is},
      // the strait of Lake Maracaibo: out through a vertex 0.08 west of 342
      {.a = {342, 342}, .b = {344, 351}, .distance = "0.08", .compare = Compare::Is},
  };
  // the Paria peninsula: back from its tip through 168 degrees
  b.turns = {{318, TurnSide::Left, "168"}};
  // the mouth of the Rio Grande (25.96 N) lies within segment 464; east of
  // the climb from Pointe-des-Monts the north shore of the Gulf of St.
  // Lawrence keeps between 50.08 and 50.33
  b.lineCrossings = {{.span = {437, 466}, .axis = Axis::Lat, .value = 25.96f, .crossing = {464}},
                     {.span = {687, 698}, .axis = Axis::Lat, .value = 50.08f, .crossing = {688}}};
  return b;
}

}  // namespace kes::outline_check
