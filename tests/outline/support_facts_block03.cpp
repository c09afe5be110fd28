// Block 3: the mainland of the Americas concluded from the north shore of the
// Gulf of St. Lawrence round Labrador, Hudson Bay, the Arctic coast and Alaska
// and down the Pacific coast to the equator (1-676), and the start of Great
// Bear Lake (677-696).
//
// Decided where the block could be read two ways:
// - Chesterfield Inlet is cut off by segment 125, from the end of 124;
// - the Gulf of Fonseca is a three-segment wedge, 620 to 622, whose mouth
//   is 0.23 wide; 619 is the segment that reaches its mouth;
// - Clarence Strait is followed as an inlet and drawn as the wedge 406/407;
// - Bathurst Inlet (to 67.58) and Liverpool Bay are shallow notches, not
//   single segments across their mouths.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;

BlockFacts FactsBlock03() {
  BlockFacts b;
  b.block = 3;
  b.count = 696;
  b.lonMin = -167.83f, b.lonMax = -55.67f, b.latMin = 0.00f, b.latMax = 74.17f;
  // latitudes off the 5-minute grid only on the Arctic coast and in the lake
  b.values = {true, {{141, 270, false, true}, {677, 690, false, true}}};
  b.joins = {{-60.00f, 50.17f, -59.50f, 50.50f}, {-119.75f, 66.67f, -118.92f, 66.92f}, true, true};
  b.chains = {
      {1, 676, K::Continued, -60.00f, 50.17f, -167.83f, -55.67f, 0.00f, 74.17f, Vertex{-80.08f, 0.00f}},
      {677, 696, K::Continued, -125.08f, 66.08f, -125.08f, -117.67f, 64.83f, 66.92f, Vertex{-118.92f, 66.92f}},
  };
  b.rows = {
      {1, {-60.00f, 50.17f, -59.50f, 50.50f}},
      // the southern end of James Bay
      {85, {-79.83f, 51.33f, -79.75f, 51.00f}},
      // Somerset Island joined across both mouths of Bellot Strait
      {165, {-94.17f, 71.92f, -93.50f, 72.25f}},
      {179, {-95.00f, 72.25f, -95.00f, 71.75f}},
      // the northernmost point, reached by the two longest segments
      {173, {-91.17f, 74.02f, -93.17f, 74.17f}},
      // King William Island joined to the Adelaide Peninsula, Simpson Strait
      // not drawn
      {192, {-96.92f, 68.38f, -95.58f, 68.75f}},
      {198, {-98.00f, 68.58f, -98.67f, 68.25f}},
      // Point Barrow
      {258, {-154.83f, 71.13f, -156.33f, 71.33f}},
      // Cape Prince of Wales
      {280, {-166.83f, 66.00f, -167.83f, 65.58f}},
      // round the west end of Unimak; nothing crosses to the Aleutians
      {326, {-164.92f, 54.58f, -164.75f, 54.33f}},
      // the head of Cook Inlet
      {349, {-150.67f, 61.25f, -149.92f, 61.25f}},
      // back out of the Columbia River estuary
      {450, {-123.17f, 46.17f, -123.92f, 46.17f}},
      // the southern tip of Baja California
      {524, {-110.33f, 23.50f, -110.00f, 22.83f}},
      // the head of the Gulf of California
      {547, {-114.83f, 31.42f, -114.75f, 31.75f}},
      // the mainland ring closes on block 1's first segment of it
      {676, {-80.00f, 0.67f, -80.08f, 0.00f}},
      // Great Bear Lake begins
      {677, {-125.08f, 66.08f, -123.58f, 66.13f}},
      {696, {-119.75f, 66.67f, -118.92f, 66.92f}},
  };
  // where the stretches of the route end, and the stated vertices that the
  // text places at a segment
  b.landmarks = {
      {7, true, -55.67f, 52.08f},     // the Atlantic end of the Strait of Belle Isle
      {13, true, -58.33f, 54.17f},    // into Hamilton Inlet with 13, out with 14
      {31, true, -64.67f, 60.33f},    // Cape Chidley
      {38, true, -67.75f, 58.17f},    // the southern end of Ungava Bay
      {45, true, -69.50f, 60.92f},    // Ungava Bay's western entrance point
      {56, true, -77.42f, 62.50f},    // Cape Wolstenholme
      {77, true, -79.50f, 54.58f},    // Cape Jones
      {94, true, -82.17f, 55.00f},    // Cape Henrietta Maria
      {124, true, -90.67f, 63.42f},   // Chesterfield Inlet is cut off by 125 from here
      {126, true, -88.50f, 64.00f},   // Cape Fullerton
      {131, true, -86.75f, 66.50f},   // the head of Repulse Bay
      {136, true, -81.42f, 67.00f},
      {141, true, -81.33f, 69.20f},   // up the Foxe Basin coast: the one off-grid vertex of 137-151
      {151, true, -87.25f, 67.25f},   // the head of Committee Bay
      {164, true, -94.17f, 71.92f},   // the eastern mouth of Bellot Strait
      {189, true, -95.83f, 67.50f},   // the head of Chantrey Inlet
      {215, true, -115.33f, 67.83f},  // the mouth of the Coppermine River
      {231, true, -128.00f, 70.58f},  // Cape Bathurst
      {232, true, -128.50f, 70.00f},
      {241, true, -136.00f, 68.75f},  // the end of the Mackenzie delta's front
      {245, true, -141.00f, 69.62f},  // Demarcation Point
      {289, true, -161.00f, 64.83f},  // the head of Norton Bay
      {294, true, -163.00f, 63.00f},
      {305, true, -162.17f, 60.08f},  // the head of Kuskokwim Bay
      {308, true, -161.58f, 58.75f},
      {314, true, -157.42f, 58.75f},  // the head of Bristol Bay
      {325, true, -164.92f, 54.58f},  // Cape Sarichef
      {341, true, -153.33f, 58.92f},  // Cape Douglas
      {359, true, -148.67f, 59.92f},
      {367, false, -144.00f, 60.00f}, {368, true, -142.00f, 60.00f},  // the Gulf of Alaska on 60.00
      {376, true, -136.50f, 58.17f},  // Cape Spencer, before Cross Sound
      {384, true, -135.67f, 58.25f},  // the spike into Icy Strait
      {386, true, -135.00f, 58.67f},  // up Lynn Canal
      {394, true, -133.00f, 56.92f},  // the eastern end of Frederick Sound
      {403, true, -132.08f, 54.67f},  // Cape Chacon
      {406, true, -133.00f, 56.25f},  // up Clarence Strait
      {412, true, -130.75f, 54.75f},  // Dixon Entrance
      {413, true, -130.08f, 54.92f},  // the spike into Portland Inlet
      {423, true, -127.75f, 51.17f},  // Cape Caution
      {430, true, -123.17f, 49.75f},  // the head of Howe Sound
      {432, true, -122.75f, 49.00f},  // the 49th parallel
      {435, true, -122.25f, 48.00f},  // Everett
      {438, true, -123.00f, 47.50f},  // the head of Hood Canal
      {442, true, -124.67f, 48.42f},  // Cape Flattery
      {464, true, -124.00f, 40.00f},  // Point Delgada
      // San Francisco Bay entered and left on -122.50, 0.17 apart
      {472, false, -122.50f, 37.92f}, {476, true, -122.50f, 37.75f},
      {485, true, -120.58f, 34.58f},  // Point Conception
      {494, true, -117.08f, 32.50f},
      {509, true, -115.00f, 27.83f},  // Punta Eugenia
      {575, true, -105.67f, 22.42f},
      {581, true, -105.67f, 20.33f},  // Cabo Corrientes
      {600, true, -96.25f, 15.67f},   // the west end of the Gulf of Tehuantepec
      {602, true, -95.17f, 16.17f},   // Salina Cruz
      {619, true, -87.83f, 13.17f},   // the mouth of the Gulf of Fonseca
      {636, true, -83.67f, 9.00f},
      {639, false, -83.25f, 8.42f},   // Cabo Matapalo, then across Golfo Dulce
      {652, true, -79.50f, 9.00f},    // Panama City
      {657, true, -78.42f, 8.00f},
      {666, true, -77.17f, 3.67f},    // the easternmost vertex from 465 on
      {687, true, -121.00f, 64.83f},  // the lake's southernmost vertex
      {692, true, -117.67f, 66.42f},  // the lake's easternmost vertex
  };
  b.extremes = {
      {0, Side::West, {280, true, -167.83f, 65.58f}},
      {0, Side::East, {7, true, -55.67f, 52.08f}},
      {0, Side::South, {676, true, -80.08f, 0.00f}},
      {0, Side::North, {173, true, -93.17f, 74.17f}},
      {1, Side::West, {280, true, -167.83f, 65.58f}},
      {1, Side::North, {173, true, -93.17f, 74.17f}},
      {2, Side::West, {677, false, -125.08f, 66.08f}},
      {2, Side::South, {687, true, -121.00f, 64.83f}},
      {2, Side::East, {692, true, -117.67f, 66.42f}},
  };

  // ---------------------------------------------------------- values
  // every longitude on the grid; the latitudes of 33 vertices off it, 30 on
  // the Arctic coast and 3 in the lake
  b.grid = {{.span = {1, 696}, .axis = Axis::Lon}, {.span = {1, 140}}, {.span = {271, 676}}};
  b.offGridVertices = {{.span = {1, 696},
                        .axis = Axis::Lat,
                        .ends = {141, 172, 181, 188, 190, 191, 202, 203, 204, 217, 218, 219, 221, 222, 225, 235, 237,
                                 243, 245, 250, 251, 252, 253, 254, 255, 256, 257, 259, 264, 269, 677, 688, 689}}};
  b.offGridCounts = {{.span = {1, 696}, .axis = Axis::Lat, .values = 66}, {.span = {1, 696}, .axis = Axis::Both, .values = 66}};
  b.onGridShares = {{.span = {1, 696}, .percent = "97.6"}};
  // in the lake 65.37 ends 688 and 65.82 ends 689
  b.offGridValues = {{.span = {677, 696}, .axis = Axis::Lat, .values = {66.13f, 65.37f, 65.82f}},
                     {.span = {688, 688}, .axis = Axis::Lat, .values = {65.37f}},
                     {.span = {690, 690}, .axis = Axis::Lat, .values = {65.82f}}};

  // ---------------------------------------------------------- lengths
  b.lengthRanges = {
      {.span = {1, 696}, .min = "0.19", .minAt = {437}, .max = "2.01", .maxAt = {173, 174}},
      // the lake: 0.37 to 1.76 at 688
      {.span = {677, 696}, .min = "0.37", .max = "1.76", .maxAt = {688}},
      // from San Francisco Bay to the equator the longest is 486
      {.span = {465, 676}, .max = "0.77", .maxAt = {486}},
      // the two straight runs on one parallel, 1.83 and 1.58 long
      {.span = {256, 256}, .min = "1.83", .max = "1.83"},
      {.span = {275, 275}, .min = "1.58", .max = "1.58"},
  };
  b.medians = {
      {.span = {1, 696}, .value = "0.60"},
      {.span = {1, 124}, .value = "0.65"},    // Labrador and Hudson Bay
      {.span = {125, 258}, .value = "1.03"},  // the Arctic coast
      {.span = {127, 232}, .value = "0.93"},
      {.span = {233, 280}, .value = "1.10"},
      {.span = {443, 676}, .value = "0.50"},  // south of Cape Flattery
      {.span = {677, 696}, .value = "0.92"},  // the lake
  };
  // "longer than" counts the length itself: 677, stated whole, is 1.5008
  // long and among the eighteen, though it rounds to 1.50; the counts are
  // taken to the thousandth
  b.longer = {
      {.span = {1, 696}, .than = "1.500", .count = 18,
       .at = {173, 174, 184, 194, 197, 201, 203, 220, 224, 245, 252, 256, 258, 275, 677, 678, 688, 690}},
      {.span = {1, 696}, .than = "1.000", .count = 117},
      {.span = {127, 280}, .than = "1.000", .count = 83},
      {.span = {443, 676}, .than = "0.77", .count = 0},
      // 256 (1.83) and 275 (1.58) are each more than twice as long as their
      // neighbours
      {.span = {255, 257}, .than = "0.914", .count = 1, .at = {256}},
      {.span = {274, 276}, .than = "0.789", .count = 1, .at = {275}},
  };
  // straight runs on one parallel: the Beaufort Sea coast on 70.87, the
  // Seward Peninsula on 66.08, the Gulf of Alaska on 60.00; Cook Inlet's head
  // and the Columbia on their parallels; back across Bellot Strait's western
  // mouth on -95.00
  b.due = {
      {.pos = 256, .heading = Heading::West, .along = 70.87f}, {.pos = 275, .heading = Heading::West, .along = 66.08f},
      {.pos = 367, .heading = Heading::East, .along = 60.00f}, {.pos = 368, .heading = Heading::East, .along = 60.00f},
      {.pos = 349, .heading = Heading::East, .along = 61.25f}, {.pos = 450, .heading = Heading::West, .along = 46.17f},
      {.pos = 179, .heading = Heading::South, .along = -95.00f},
  };

  // north-east along the Quebec north shore and the Strait of Belle Isle;
  // into Hamilton Inlet and straight back out
  b.headings = {{.span = {1, 7}, .heading = Heading::East},
                {.span = {1, 7}, .heading = Heading::North},
                {.span = {13, 13}, .heading = Heading::West},
                {.span = {14, 14}, .heading = Heading::East}};

  // ---------------------------------------------------------- vertices
  b.uniqueVertices = {{.span = {1, 696}}};
  b.vertexCounts = {{.span = {1, 676}, .positions = 677, .distinct = 677},
                    {.span = {677, 696}, .positions = 21, .distinct = 21}};
  b.extremeSets = {
      {.span = {465, 696}, .side = Side::East, .points = {{-77.17f, 3.67f}}},
      // the southern end of Ungava Bay
      {.span = {32, 45}, .side = Side::South, .points = {{-67.75f, 58.17f}}},
      // the southern end of James Bay
      {.span = {78, 94}, .side = Side::South, .points = {{-79.75f, 51.00f}}},
      // King William Island's northern tip and western point
      {.span = {192, 198}, .side = Side::North, .points = {{-97.92f, 69.83f}}},
      {.span = {192, 198}, .side = Side::West, .points = {{-99.58f, 69.00f}}},
      // the Kent Peninsula's northern point; the notch of Bathurst Inlet to
      // 67.58
      {.span = {199, 215}, .side = Side::North, .points = {{-105.67f, 68.90f}}},
      {.span = {199, 215}, .side = Side::South, .points = {{-108.17f, 67.58f}}},
      // Point Barrow, the northernmost point of Alaska
      {.span = {246, 412}, .side = Side::North, .points = {{-156.33f, 71.33f}}},
      // the west end of Unimak, the farthest point of the Alaska Peninsula
      {.span = {309, 341}, .side = Side::West, .points = {{-164.92f, 54.58f}}},
      // the head of Cook Inlet, reached along 61.25 by 349
      {.span = {342, 359}, .side = Side::North, .points = {{-150.67f, 61.25f}, {-149.92f, 61.25f}}},
      // Lynn Canal to 58.67
      {.span = {377, 403}, .side = Side::North, .points = {{-135.00f, 58.67f}}},
      // Puget Sound and Hood Canal, each to 47.50
      {.span = {424, 442}, .side = Side::South, .points = {{-122.50f, 47.50f}, {-123.00f, 47.50f}}},
      // San Francisco Bay's south end
      {.span = {472, 476}, .side = Side::South, .points = {{-122.08f, 37.50f}}},
      // the southern tip of Baja California; the head of the Gulf of
      // California
      {.span = {495, 547}, .side = Side::South, .points = {{-110.00f, 22.83f}}},
      {.span = {525, 575}, .side = Side::North, .points = {{-114.75f, 31.75f}}},
      // the head of the Gulf of Tehuantepec at Salina Cruz
      {.span = {601, 619}, .side = Side::North, .points = {{-95.17f, 16.17f}}},
      // the Gulf of Nicoya to 10.00; the head of the Gulf of Panama
      {.span = {630, 636}, .side = Side::North, .points = {{-84.83f, 10.00f}}},
      {.span = {638, 657}, .side = Side::North, .points = {{-79.50f, 9.00f}}},
  };
  // the places each stretch of the route passes, in drawing order
  b.ordered = {
      {.span = {1, 31}, .points = {{-60.00f, 50.17f}, {-55.67f, 52.08f}, {-58.33f, 54.17f}, {-64.67f, 60.33f}}},
      {.span = {32, 45}, .points = {{-64.67f, 60.33f}, {-67.75f, 58.17f}, {-69.50f, 60.92f}}},
      {.span = {46, 77}, .points = {{-69.50f, 60.92f}, {-77.42f, 62.50f}, {-79.50f, 54.58f}}},
      {.span = {78, 94}, .points = {{-79.50f, 54.58f}, {-79.75f, 51.00f}, {-82.17f, 55.00f}}},
      // the southern coast of Hudson Bay to its corner
      {.span = {95, 124}, .points = {{-82.17f, 55.00f}, {-92.33f, 56.92f}, {-90.67f, 63.42f}}},
      {.span = {125, 136}, .points = {{-90.67f, 63.42f}, {-88.50f, 64.00f}, {-86.75f, 66.50f}, {-81.42f, 67.00f}}},
      // the Melville Peninsula: Fury and Hecla Strait's western end
      {.span = {137, 151}, .points = {{-81.42f, 67.00f}, {-81.33f, 69.20f}, {-85.50f, 69.83f}, {-87.25f, 67.25f}}},
      // the head of Pelly Bay; the eastern side of the Boothia isthmus
      {.span = {152, 164}, .points = {{-87.25f, 67.25f}, {-89.92f, 68.58f}, {-92.42f, 69.75f}, {-94.17f, 71.92f}}},
      // Somerset Island's north-eastern corner
      {.span = {165, 179},
       .points = {{-94.17f, 71.92f}, {-93.50f, 72.25f}, {-90.17f, 73.83f}, {-93.17f, 74.17f}, {-95.00f, 71.75f}}},
      // the western side of the isthmus; King William Island's northern tip
      // and western point
      {.span = {180, 198},
       .points = {{-95.00f, 71.75f}, {-94.00f, 69.42f}, {-95.83f, 67.50f}, {-95.58f, 68.75f}, {-97.92f, 69.83f},
                  {-99.58f, 69.00f}, {-98.67f, 68.25f}}},
      // the Kent Peninsula's northern point; Dease Strait's western end; the
      // notch where Bathurst Inlet opens
      {.span = {199, 215},
       .points = {{-98.67f, 68.25f}, {-105.67f, 68.90f}, {-109.00f, 68.25f}, {-108.17f, 67.58f}, {-115.33f, 67.83f}}},
      // Cape Krusenstern, Cape Parry
      {.span = {216, 232},
       .points = {{-115.33f, 67.83f}, {-114.08f, 68.30f}, {-124.42f, 70.00f}, {-128.00f, 70.58f}, {-128.50f, 70.00f}}},
      // past the notch into Liverpool Bay to the tip of the Tuktoyaktuk
      // Peninsula
      {.span = {233, 258},
       .points = {{-128.50f, 70.00f}, {-129.83f, 70.25f}, {-136.00f, 68.75f}, {-141.00f, 69.62f}, {-156.33f, 71.33f}}},
      // Cape Lisburne, the eastern end of Kotzebue Sound
      {.span = {259, 280},
       .points = {{-156.33f, 71.33f}, {-166.00f, 68.83f}, {-161.75f, 66.42f}, {-167.83f, 65.58f}}},
      {.span = {281, 294}, .points = {{-167.83f, 65.58f}, {-161.00f, 64.83f}, {-163.00f, 63.00f}}},
      {.span = {295, 308}, .points = {{-163.00f, 63.00f}, {-162.17f, 60.08f}, {-161.58f, 58.75f}}},
      {.span = {309, 325}, .points = {{-161.58f, 58.75f}, {-157.42f, 58.75f}, {-164.92f, 54.58f}}},
      {.span = {326, 341}, .points = {{-164.92f, 54.58f}, {-153.33f, 58.92f}}},
      // the south-western tip of the Kenai Peninsula
      {.span = {342, 359}, .points = {{-153.33f, 58.92f}, {-149.92f, 61.25f}, {-151.92f, 59.17f}, {-148.67f, 59.92f}}},
      // the Copper River delta; the head of Yakutat Bay
      {.span = {360, 376},
       .points = {{-148.67f, 59.92f}, {-145.00f, 60.25f}, {-144.00f, 60.00f}, {-142.00f, 60.00f}, {-139.67f, 59.92f},
                  {-136.50f, 58.17f}}},
      // Cape Ommaney
      {.span = {377, 403},
       .points = {{-136.50f, 58.17f}, {-134.75f, 56.17f}, {-135.67f, 58.25f}, {-135.00f, 58.67f}, {-133.00f, 56.92f},
                  {-132.08f, 54.67f}}},
      // Ketchikan
      {.span = {404, 423},
       .points = {{-132.08f, 54.67f}, {-133.00f, 56.25f}, {-131.75f, 55.33f}, {-130.75f, 54.75f}, {-130.08f, 54.92f},
                  {-127.75f, 51.17f}}},
      // Vancouver; the southern end of Puget Sound
      {.span = {424, 442},
       .points = {{-127.75f, 51.17f}, {-123.17f, 49.75f}, {-123.17f, 49.25f}, {-122.75f, 49.00f}, {-122.25f, 48.00f},
                  {-122.50f, 47.50f}, {-123.00f, 47.50f}, {-124.67f, 48.42f}}},
      // the Columbia's wedge; Cape Blanco
      {.span = {443, 464}, .points = {{-124.67f, 48.42f}, {-123.17f, 46.17f}, {-124.50f, 42.83f}, {-124.00f, 40.00f}}},
      // Point Reyes; the bay's south end
      {.span = {465, 476},
       .points = {{-124.00f, 40.00f}, {-123.00f, 38.00f}, {-122.50f, 37.92f}, {-122.08f, 37.50f}, {-122.50f, 37.75f}}},
      {.span = {477, 494}, .points = {{-122.50f, 37.75f}, {-120.58f, 34.58f}, {-117.08f, 32.50f}}},
      // the south-east corner of Sebastian Vizcaino Bay
      {.span = {495, 509}, .points = {{-117.08f, 32.50f}, {-114.00f, 28.00f}, {-115.00f, 27.83f}}},
      // Cabo San Lazaro
      {.span = {510, 524}, .points = {{-115.00f, 27.83f}, {-112.33f, 24.83f}, {-110.00f, 22.83f}}},
      // the peninsula's south-east corner
      {.span = {525, 547}, .points = {{-110.00f, 22.83f}, {-109.42f, 23.33f}, {-114.75f, 31.75f}}},
      {.span = {548, 575}, .points = {{-114.75f, 31.75f}, {-105.67f, 22.42f}}},
      {.span = {576, 600}, .points = {{-105.67f, 22.42f}, {-105.67f, 20.33f}, {-96.25f, 15.67f}}},
      {.span = {601, 619}, .points = {{-96.25f, 15.67f}, {-95.17f, 16.17f}, {-87.83f, 13.17f}}},
      // the tip of the Nicoya Peninsula and the head of the Gulf of Nicoya's
      // wedge
      {.span = {620, 636}, .points = {{-87.83f, 13.17f}, {-85.17f, 9.67f}, {-84.83f, 10.00f}, {-83.67f, 9.00f}}},
      // Punta Mala; the Gulf of San Miguel's wedge
      {.span = {637, 657},
       .points = {{-83.67f, 9.00f}, {-83.25f, 8.42f}, {-80.00f, 7.50f}, {-79.50f, 9.00f}, {-78.17f, 8.33f}}},
      {.span = {658, 676}, .points = {{-78.42f, 8.00f}, {-77.17f, 3.67f}, {-80.08f, 0.00f}}},
      // the ends of the lake's south-western, southern and eastern arms
      {.span = {677, 696},
       .points = {{-125.08f, 66.08f}, {-123.25f, 65.00f}, {-121.00f, 64.83f}, {-117.67f, 66.42f}, {-118.92f, 66.92f}}},
  };

  // ---------------------------------------------------------- shapes
  // the Gulf of Fonseca: a three-segment wedge whose mouth, between the start
  // of 620 and the end of 622, is 0.23 wide
  b.clearances = {{.a = {620, 620}, .b = {622, 622}, .distance = "0.23", .compare = Compare::Is}};
  // the Columbia River's wedge: 12 degrees at its apex, the sharpest turn of
  // the block
  b.turns = {{449, TurnSide::Right, "168"}};
  b.sharpestTurns = {{.span = {1, 696}, .pos = 449}};
  // narrow waters drawn as wedges, one segment in and one out meeting at an
  // apex where the chain turns back: the head of Cook Inlet, Icy Strait, Lynn
  // Canal, Stephens Passage, Frederick Sound, Clarence Strait, Portland
  // Inlet, Howe Sound, Hood Canal and the Columbia River
  b.turnCounts = {
      {.span = {349, 350}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {384, 385}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {386, 387}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {392, 393}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {394, 395}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {406, 407}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {413, 414}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {430, 431}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {438, 439}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {449, 450}, .side = TurnSide::Right, .above = 90, .count = 1},
      // Hamilton Inlet in and straight back out; the Gulf of Nicoya's
      // two-segment wedge and the wedge into the Gulf of San Miguel
      {.span = {13, 14}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {633, 634}, .side = TurnSide::Right, .above = 90, .count = 1},
      {.span = {656, 657}, .side = TurnSide::Right, .above = 90, .count = 1},
  };
  // San Francisco Bay's loop reaches San Pablo Bay on latitude 38.17 and
  // goes no further north
  b.lineCrossings = {{.span = {472, 476}, .axis = Axis::Lat, .value = 38.17f, .onEnds = {472}},
                     {.span = {472, 476}, .axis = Axis::Lat, .value = 38.18f}};
  return b;
}

}  // namespace kes::outline_check
