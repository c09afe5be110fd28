// Block 4: the end of Great Bear Lake and the larger lakes of north-western
// and central Canada (1-96), the Great Lakes (97-220), the islands off South
// America and in the South Atlantic (221-308), of the Caribbean Sea
// (309-443), the Bahamas, the Caicos Islands and the islands off the Atlantic
// coast of the United States (444-483), and the islands of the Gulf of St.
// Lawrence, Newfoundland, Hudson Bay and Foxe Basin (484-604).

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;

BlockFacts FactsBlock04() {
  BlockFacts b;
  b.block = 4;
  b.count = 604;
  b.lonMin = -125.08f, b.lonMax = -35.83f, b.latMin = -55.67f, b.latMax = 68.25f;
  // off the 5-minute grid: Great Bear Lake's 66.37, and small islands drawn
  // to the whole minute: Curacao, Isla de la Juventud, Martinique's 14.48 and
  // the strokes from Grand Bahama to the Florida Keys
  b.values = {true,
              {{4, 5, false, true}, {316, 316, true, true}, {329, 335, true, true}, {443, 443, false, true},
               {458, 473, true, true}}};
  // the shortest five minutes due north on Coats Island, the longest on Great
  // Bear Lake's north shore
  b.lengths = LengthFact{8, 506, 137, 2};
  b.joins = {{-118.92f, 66.92f, -120.00f, 67.08f}, {-76.50f, 68.25f, -77.25f, 67.67f}, true, false};
  // Lake Winnipegosis and Lake Manitoba meet at one vertex, and so do
  // Basse-Terre and Grande-Terre
  b.contacts.touchPoints = {{-99.67f, 51.58f}, {-61.58f, 16.17f}};
  b.chains = {
      // lakes of north-western and central Canada
      {1, 5, K::Continued, -118.92f, 66.92f, -125.08f, -118.92f, 66.08f, 67.08f},   // Great Bear Lake, north shore
      {6, 32, K::Ring, -117.00f, 61.17f, -117.00f, -109.00f, 60.83f, 62.83f},       // Great Slave Lake
      {33, 44, K::Ring, -111.25f, 58.67f, -111.25f, -107.42f, 58.58f, 59.67f},      // Lake Athabasca
      {45, 54, K::Ring, -103.08f, 56.33f, -103.08f, -101.58f, 56.33f, 58.17f},      // Reindeer Lake
      {55, 74, K::Ring, -99.25f, 53.33f, -99.25f, -96.17f, 50.33f, 53.75f},         // Lake Winnipeg
      {75, 96, K::Ring, -101.17f, 53.08f, -101.17f, -98.00f, 50.17f, 53.08f},       // Winnipegosis and Manitoba
      // the Great Lakes
      {97, 129, K::Ring, -92.08f, 46.67f, -92.08f, -84.50f, 46.42f, 49.00f},        // Lake Superior
      {130, 183, K::Ring, -88.00f, 44.58f, -88.00f, -79.75f, 41.67f, 46.25f},       // Lake Michigan and Lake Huron
      {184, 188, K::Ring, -83.08f, 45.83f, -83.08f, -81.75f, 45.50f, 45.92f},       // Manitoulin Island
      {189, 205, K::Ring, -83.50f, 41.75f, -83.50f, -78.83f, 41.50f, 42.83f},       // Lake Erie
      {206, 220, K::Ring, -79.75f, 43.25f, -79.75f, -76.08f, 43.17f, 44.33f},       // Lake Ontario
      // off South America and in the South Atlantic
      {221, 227, K::Ring, -91.42f, 0.08f, -91.50f, -90.83f, -1.08f, 0.08f},         // Isabela
      {228, 236, K::Ring, -74.00f, -41.83f, -74.33f, -73.33f, -43.42f, -41.83f},    // Chiloe
      {237, 286, K::Ring, -68.75f, -52.58f, -74.67f, -65.17f, -55.67f, -52.58f},    // Tierra del Fuego
      {287, 301, K::Ring, -61.17f, -51.83f, -61.17f, -57.75f, -52.33f, -51.33f},    // Falkland Islands
      {302, 308, K::Ring, -38.00f, -54.00f, -38.00f, -35.83f, -54.92f, -54.00f},    // South Georgia
      // the Caribbean Sea
      {309, 315, K::Ring, -61.83f, 10.00f, -61.83f, -61.00f, 10.00f, 10.75f},       // Trinidad
      {316, 316, K::Stroke, -69.13f, 12.35f, -69.13f, -68.80f, 12.07f, 12.35f, Vertex{-68.80f, 12.07f}},  // Curacao
      {317, 328, K::Ring, -78.33f, 18.17f, -78.33f, -76.25f, 17.75f, 18.50f},       // Jamaica
      {329, 335, K::Ring, -83.07f, 21.77f, -83.07f, -82.50f, 21.43f, 21.98f},       // Isla de la Juventud
      {336, 391, K::Ring, -84.83f, 21.83f, -84.83f, -74.17f, 19.83f, 23.17f},       // Cuba
      {392, 428, K::Ring, -74.50f, 18.33f, -74.50f, -68.33f, 17.58f, 19.92f},       // Hispaniola
      {429, 436, K::Ring, -67.17f, 18.00f, -67.17f, -65.67f, 17.92f, 18.50f},       // Puerto Rico
      {437, 442, K::Ring, -61.83f, 16.25f, -61.83f, -61.33f, 15.92f, 16.42f},       // Guadeloupe
      {443, 443, K::Stroke, -61.17f, 14.83f, -61.17f, -60.83f, 14.48f, 14.83f, Vertex{-60.83f, 14.48f}},  // Martinique
      // the Bahamas, the Caicos Islands and the Atlantic coast of the United States
      {444, 452, K::Ring, -78.25f, 25.17f, -78.42f, -77.50f, 23.67f, 25.17f},       // Andros
      {453, 457, K::Ring, -73.67f, 20.92f, -73.67f, -73.00f, 20.92f, 21.33f},       // Great Inagua
      {458, 461, K::Stroke, -79.00f, 26.70f, -79.00f, -77.80f, 26.47f, 26.70f},     // Grand Bahama
      {462, 463, K::Stroke, -77.57f, 26.87f, -77.57f, -77.10f, 25.97f, 26.87f},     // Great Abaco
      {464, 465, K::Stroke, -76.73f, 25.50f, -76.73f, -76.13f, 24.67f, 25.50f},     // Eleuthera
      {466, 466, K::Stroke, -75.67f, 24.67f, -75.67f, -75.30f, 24.17f, 24.67f, Vertex{-75.30f, 24.17f}},  // Cat Island
      {467, 467, K::Stroke, -75.30f, 23.67f, -75.30f, -74.83f, 22.87f, 23.67f, Vertex{-74.83f, 22.87f}},  // Long Island
      {468, 469, K::Stroke, -74.33f, 22.83f, -74.33f, -73.83f, 22.20f, 22.83f},     // Crooked Island and Acklins
      {470, 470, K::Stroke, -73.13f, 22.42f, -73.13f, -72.73f, 22.33f, 22.42f, Vertex{-72.73f, 22.33f}},  // Mayaguana
      {471, 472, K::Stroke, -72.47f, 21.67f, -72.47f, -71.47f, 21.67f, 21.90f},     // Caicos Islands
      {473, 473, K::Stroke, -81.82f, 24.55f, -81.82f, -81.30f, 24.55f, 24.67f, Vertex{-81.30f, 24.67f}},  // Florida Keys
      {474, 475, K::Stroke, -76.00f, 35.08f, -76.00f, -75.42f, 35.08f, 35.58f, Vertex{-75.42f, 35.58f}},  // Outer Banks
      {476, 483, K::Ring, -74.00f, 40.58f, -74.00f, -72.00f, 40.58f, 41.17f},       // Long Island, New York
      // the Gulf of St. Lawrence, Newfoundland, Hudson Bay and Foxe Basin
      {484, 493, K::Ring, -64.42f, 49.83f, -64.42f, -61.67f, 49.08f, 49.83f},       // Anticosti
      {494, 503, K::Ring, -64.25f, 46.67f, -64.25f, -62.00f, 45.92f, 46.92f},       // Prince Edward Island
      {504, 509, K::Ring, -83.67f, 62.17f, -83.67f, -81.92f, 62.17f, 62.75f},       // Coats Island
      {510, 514, K::Ring, -80.08f, 62.33f, -80.17f, -79.25f, 61.50f, 62.33f},       // Mansel Island
      {515, 522, K::Ring, -80.00f, 56.25f, -80.08f, -78.92f, 55.75f, 56.58f},       // Belcher Islands
      {523, 527, K::Ring, -82.00f, 53.00f, -82.00f, -80.75f, 52.67f, 53.17f},       // Akimiski Island
      {528, 577, K::Ring, -59.33f, 47.92f, -59.33f, -52.75f, 46.67f, 51.58f},       // Newfoundland
      {578, 597, K::Ring, -87.17f, 63.67f, -87.17f, -80.25f, 63.17f, 66.08f},       // Southampton Island
      {598, 604, K::Ring, -77.25f, 67.67f, -77.25f, -74.83f, 67.17f, 68.25f},       // Prince Charles Island
  };
  b.rows = {
      {1, {-118.92f, 66.92f, -120.00f, 67.08f}},
      {2, {-120.00f, 67.08f, -121.33f, 66.75f}},
      // South Georgia's closing segment
      {308, {-37.00f, -54.08f, -38.00f, -54.00f}},
      // the one-segment strokes, each along its island
      {316, {-69.13f, 12.35f, -68.80f, 12.07f}},
      {443, {-61.17f, 14.83f, -60.83f, 14.48f}},
      {466, {-75.67f, 24.67f, -75.30f, 24.17f}},
      {467, {-75.30f, 23.67f, -74.83f, 22.87f}},
      {470, {-73.13f, 22.42f, -72.73f, 22.33f}},
      {473, {-81.82f, 24.55f, -81.30f, 24.67f}},
      // the Outer Banks from Ocracoke to Cape Hatteras and on to the stroke's
      // north-eastern end
      {474, {-76.00f, 35.08f, -75.58f, 35.25f}},
      {475, {-75.58f, 35.25f, -75.42f, 35.58f}},
      // Long Island: straight from the tip of the southern fork to the tip of
      // the northern one
      {479, {-72.00f, 41.00f, -72.33f, 41.17f}},
      // Coats Island: five minutes due north
      {506, {-81.92f, 62.67f, -81.92f, 62.75f}},
      // Southampton Island: due east along 63.67
      {578, {-87.17f, 63.67f, -85.83f, 63.67f}},
      {604, {-76.50f, 68.25f, -77.25f, 67.67f}},
  };
  b.landmarks = {
      {4, true, -123.83f, 66.37f},    // Great Bear Lake's off-grid vertex
      {5, true, -125.08f, 66.08f},    // the lake's ring closes on block 3's 677
      {15, true, -109.83f, 62.42f},   // Great Slave Lake: the East Arm's two prongs
      {17, true, -109.00f, 62.67f},
      {26, true, -115.33f, 62.42f},   // the tip of the North Arm
      {80, true, -99.67f, 51.58f},    // Winnipegosis and Manitoba meet here twice
      {91, true, -99.67f, 51.58f},
      {103, true, -87.75f, 47.42f},   // the point of the Keweenaw Peninsula
      {176, true, -84.83f, 45.92f},   // the northern side of the Straits of Mackinac
      {255, true, -74.67f, -52.75f},  // Tierra del Fuego: west, south, east
      {272, true, -68.00f, -55.67f},
      {278, true, -65.17f, -54.67f},
      {364, true, -74.17f, 20.08f},   // Cuba's eastern tip
      {438, true, -61.58f, 16.17f},   // Guadeloupe's two loops
      {441, true, -61.58f, 16.17f},
      {478, true, -72.00f, 41.00f},   // the tip of Long Island's southern fork
      {545, true, -52.75f, 47.67f},   // Newfoundland's easternmost vertex
      {566, true, -55.50f, 51.58f},   // the tip of the northern peninsula
  };
  b.extremes = {
      {0, Side::West, {5, true, -125.08f, 66.08f}},
      {0, Side::South, {272, true, -68.00f, -55.67f}},
      {1, Side::North, {1, true, -120.00f, 67.08f}},       // the lake's northernmost vertex
      {2, Side::East, {17, true, -109.00f, 62.67f}},       // the East Arm's eastern prong
      {12, Side::North, {221, false, -91.42f, 0.08f}},     // Isabela's northern tip
      {13, Side::North, {228, false, -74.00f, -41.83f}},   // Chiloe's northern tip
      {14, Side::West, {255, true, -74.67f, -52.75f}},
      {14, Side::South, {272, true, -68.00f, -55.67f}},
      {14, Side::East, {278, true, -65.17f, -54.67f}},
      {15, Side::West, {287, false, -61.17f, -51.83f}},    // the tip of the Falklands' westward spike
      {21, Side::East, {364, true, -74.17f, 20.08f}},
      {38, Side::East, {478, true, -72.00f, 41.00f}},
      {38, Side::North, {479, true, -72.33f, 41.17f}},
      {43, Side::West, {0, false, -80.08f, 55.92f}},       // the Belcher Islands begin east of it
      {45, Side::East, {545, true, -52.75f, 47.67f}},
      {45, Side::North, {566, true, -55.50f, 51.58f}},
  };
  // Lake Manitoba is a loop of the Winnipegosis ring, Grande-Terre one of
  // Guadeloupe's; each loop runs counter-clockwise
  b.loops = {{81, 91, -99.67f, 51.58f, Turn::CounterClockwise},
             {439, 441, -61.58f, 16.17f, Turn::CounterClockwise}};
  b.twice = {{6, -99.67f, 51.58f}, {24, -61.58f, 16.17f}};

  // ---------------------------------------------------------- values
  // 97.0 per cent on the grid; the chains named whole on it are
  b.onGridShares = {{.span = {1, 604}, .percent = "97.0"}};
  b.grid = {{.span = {1, 5}, .axis = Axis::Lon}, {.span = {6, 315}}, {.span = {317, 328}}, {.span = {336, 442}},
            {.span = {443, 443}, .axis = Axis::Lon}, {.span = {444, 457}}, {.span = {474, 604}}};
  b.offGridVertices = {{.span = {1, 5}, .axis = Axis::Lat, .ends = {4}},
                       // Isla de la Juventud: all longitudes off the grid but two
                       {.span = {329, 335}, .axis = Axis::Lon, .ends = {329, 332, 333, 334, 335}},
                       {.span = {443, 443}, .axis = Axis::Lat, .ends = {443}}};
  // all four of Curacao's values; 24 of Isla de la Juventud's 28, all but
  // the longitudes -82.83 and -82.50, each written twice
  b.offGridCounts = {{.span = {316, 316}, .axis = Axis::Both, .values = 4},
                     {.span = {329, 335}, .axis = Axis::Both, .values = 24},
                     {.span = {329, 335}, .axis = Axis::Lon, .values = 10},
                     // every stroke from Grand Bahama to the Florida Keys has
                     // values drawn to the whole minute
                     {.span = {458, 461}, .values = 1, .atLeast = true},
                     {.span = {462, 463}, .values = 1, .atLeast = true},
                     {.span = {464, 465}, .values = 1, .atLeast = true},
                     {.span = {466, 466}, .values = 1, .atLeast = true},
                     {.span = {467, 467}, .values = 1, .atLeast = true},
                     {.span = {468, 469}, .values = 1, .atLeast = true},
                     {.span = {470, 470}, .values = 1, .atLeast = true},
                     {.span = {471, 472}, .values = 1, .atLeast = true},
                     {.span = {473, 473}, .values = 1, .atLeast = true}};
  b.offGridValues = {{.span = {1, 5}, .axis = Axis::Lat, .values = {66.37f}},
                     {.span = {443, 443}, .axis = Axis::Lat, .values = {14.48f}}};

  // ---------------------------------------------------------- lengths
  b.lengthRanges = {
      // the five segments that close Great Bear Lake
      {.span = {1, 5}, .min = "1.09", .max = "1.37", .maxAt = {2}},
      // the Caribbean's longest, into Samana Bay
      {.span = {309, 443}, .max = "0.85", .maxAt = {409}},
      // Newfoundland
      {.span = {528, 577}, .min = "0.30", .max = "0.90"},
  };
  b.medians = {
      {.span = {1, 604}, .value = "0.53"},
      {.span = {1, 96}, .value = "0.59"},
      {.span = {97, 220}, .value = "0.58"},
      {.span = {221, 308}, .value = "0.53"},
      {.span = {309, 443}, .value = "0.47"},
      {.span = {444, 604}, .value = "0.58"},
  };
  // lengths counted to the thousandth, as block 3 counts them
  b.longer = {
      {.span = {1, 604}, .than = "1.000", .count = 23},
      // South Georgia's closing segment alone in its group
      {.span = {221, 308}, .than = "1.000", .count = 1, .at = {308}},
      // none in the Caribbean reaches 0.9
      {.span = {309, 443}, .than = "0.90", .count = 0, .orEqual = true},
      // ten in chains 26 to 47, all in Coats, Southampton and Prince Charles
      // Islands, seven of them Southampton's
      {.span = {444, 604}, .than = "1.000", .count = 10},
      {.span = {444, 503}, .than = "1.000", .count = 0},
      {.span = {510, 577}, .than = "1.000", .count = 0},
      {.span = {578, 597}, .than = "1.000", .count = 7},
  };
  b.longest = {{.span = {309, 443}, .at = {409}}, {.span = {444, 604}, .at = {578}}};
  // Trinidad's south coast on 10.00; the southern end of Lake Michigan on
  // 41.67 and the southern side of the Straits of Mackinac on 45.67; Coats
  // Island due north; Southampton Island due east
  b.due = {
      {.pos = 309, .heading = Heading::East, .along = 10.00f},
      {.pos = 138, .heading = Heading::East, .along = 41.67f},
      {.pos = 149, .heading = Heading::East, .along = 45.67f},
      {.pos = 506, .heading = Heading::North, .along = -81.92f},
      {.pos = 578, .heading = Heading::East, .along = 63.67f},
  };
  b.headings = {
      // Great Bear Lake's north shore runs west
      {.span = {1, 5}, .heading = Heading::West},
      // each of the Great Lakes leaves its westernmost vertex eastward
      {.span = {97, 97}, .heading = Heading::East},
      {.span = {130, 130}, .heading = Heading::East},
      {.span = {189, 189}, .heading = Heading::East},
      {.span = {206, 206}, .heading = Heading::East},
      // into Samana Bay and back out to the peninsula's tip
      {.span = {409, 409}, .heading = Heading::West},
      {.span = {410, 410}, .heading = Heading::East},
      // Long Island's south shore runs east to the southern fork
      {.span = {476, 478}, .heading = Heading::East},
  };

  // ---------------------------------------------------------- vertices
  b.uniqueVertices = {{.span = {1, 604}, .twice = {{-99.67f, 51.58f}, {-61.58f, 16.17f}}}};
  b.vertexCounts = {{.span = {1, 604}, .positions = 617, .distinct = 615}};
  // Isabela's first vertex is the group's only one north of the equator
  b.extremeSets = {
      {.span = {221, 308}, .side = Side::North, .points = {{-91.42f, 0.08f}}},
      // Tierra del Fuego begins at the eastern one of its two northernmost
      // vertices; the western one is where the ring comes within 0.11 of the
      // First Narrows
      {.span = {237, 286}, .side = Side::North, .points = {{-68.75f, -52.58f}, {-69.50f, -52.58f}}},
  };
  b.lineCrossings = {
      {.span = {221, 308}, .axis = Axis::Lat, .value = 0.01f, .crossing = {221, 227}},
      // Lake Winnipeg's narrows lie along 51.58: the ring meets that parallel
      // at two vertices only, one on each shore
      {.span = {55, 74}, .axis = Axis::Lat, .value = 51.58f, .onEnds = {59, 65}},
      // Isla de la Juventud keeps the grid longitude -82.83 at one vertex
      // (and -82.50, its eastern bound, at another)
      {.span = {329, 335}, .axis = Axis::Lon, .value = -82.83f, .crossing = {333}, .onEnds = {330}},
  };
  // every chain begins at its westernmost vertex (Puerto Rico at the southern
  // of two) but Isabela and Chiloe at their northern tips, Tierra del Fuego
  // at a northernmost vertex, Andros and Mansel Islands at their north-western
  // corners, and the Belcher Islands east of their westernmost vertex
  b.startRules = {{.span = {1, 604},
                   .exceptions = {{.first = 221, .rule = StartAt::Northernmost},
                                  {.first = 228, .rule = StartAt::Northernmost},
                                  {.first = 237, .rule = StartAt::Northernmost},
                                  {.first = 429, .rule = StartAt::WesternmostSouthern},
                                  {.first = 444, .rule = StartAt::Northernmost},
                                  {.first = 510, .rule = StartAt::Northernmost},
                                  {.first = 515, .rule = StartAt::Free}}}};
  b.ordered = {
      // Great Slave Lake: the East Arm's prongs, then the North Arm
      {.span = {6, 32}, .points = {{-109.83f, 62.42f}, {-109.00f, 62.67f}, {-115.33f, 62.42f}}},
      // Lake Superior along the south shore out to the Keweenaw point
      {.span = {97, 129}, .points = {{-87.75f, 47.42f}, {-92.08f, 46.67f}}},
      // Long Island: the forks' tips, then the vertex nearest the mainland
      {.span = {476, 483}, .points = {{-72.00f, 41.00f}, {-72.33f, 41.17f}, {-73.92f, 40.83f}}},
      // Newfoundland round the Avalon Peninsula to the northern tip
      {.span = {528, 577}, .points = {{-52.75f, 47.67f}, {-55.50f, 51.58f}}},
  };

  // ---------------------------------------------------------- what is drawn
  // Manitoulin Island lies wholly inside the Michigan-Huron ring, nearest
  // its segment 171 in the North Channel
  b.contains = {{.ring = {130, 183}, .inner = {184, 188}}};
  b.clearances = {
      {.a = {184, 188}, .b = {171, 171}, .distance = "0.17", .compare = Compare::Is},
      {.a = {184, 188}, .b = {130, 183}, .distance = "0.17", .compare = Compare::Is},
      // no river joins the lakes
      {.a = {97, 129}, .b = {130, 183}, .distance = "0.41", .compare = Compare::Is},
      {.a = {206, 220}, .b = {189, 205}, .distance = "0.34", .compare = Compare::Is},
      // Lake Winnipeg's narrows, 0.25 wide between its vertices on 51.58
      {.a = {59, 60}, .b = {65, 66}, .distance = "0.25", .compare = Compare::Is},
  };

  // Falkland Sound shows as two dents, where the ring turns into the land
  b.turnCounts = {{.span = {288, 289}, .side = TurnSide::Right, .above = 0, .count = 1},
                  {.span = {296, 297}, .side = TurnSide::Right, .above = 0, .count = 1},
                  // the Belcher Islands' ring folds in twice
                  {.span = {515, 522}, .side = TurnSide::Right, .above = 0, .count = 2}};
  // the Falklands begin at the tip of a narrow westward spike, the ring's
  // sharpest turn
  b.sharpestTurns = {{.span = {287, 301}, .pos = 301, .side = TurnSide::Left}};
  return b;
}

}  // namespace kes::outline_check
