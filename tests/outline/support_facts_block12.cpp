// Block 12: Timor to Borneo; Sulawesi, the Moluccas and New Guinea; the
// Philippines; Melanesia, the Pacific islands and Hawaii. It ends the table.

#include "support_block_facts.h"

namespace kes::outline_check {

using K = ChainKind;

BlockFacts FactsBlock12() {
  BlockFacts b;
  b.block = 12;
  b.count = 655;
  b.lonMin = -176.83f, b.lonMax = 179.92f, b.latMin = -44.17f, b.latMax = 22.22f;
  // the 37 chains west of the meridian lie on the 5-minute grid; Chatham
  // Island, Samoa, Tahiti and the Hawaiian chains mix in single minutes
  b.values = {true, {{593, 596, true, true}, {612, 655, true, true}}};
  // no segment spans more than 0.84 of longitude
  b.maxDlon = 0.84f;
  // 0.20 (Niihau) to 0.85 (the south coast of Seram)
  b.lengths = LengthFact{20, 624, 85, 220};
  // Timor begins a new ring after Sumba; the ring of the island of Hawaii
  // closes on the last segment of the table
  b.joins = {{123.50f, -10.33f, 124.00f, -10.25f}, {-155.63f, 20.15f, -155.88f, 20.27f}, false, false};
  // Bangka touches Sumatra; New Ireland's and Espiritu Santo's loops end on
  // their strokes' second vertices, New Ireland's coasts meet once more, and
  // the Samoa ring passes the strait between its two islands twice
  b.contacts.touchPoints = {
      {105.92f, -2.67f}, {151.42f, -3.00f}, {152.33f, -3.50f}, {166.83f, -15.25f}, {-172.13f, -13.75f}};
  b.chains = {
      // Timor to Borneo
      {1, 17, K::Ring, 123.50f, -10.33f, 123.50f, 127.25f, -10.33f, -8.33f},
      {18, 21, K::Ring, 131.17f, -7.92f, 131.17f, 131.58f, -7.92f, -7.08f},
      {22, 27, K::Ring, 134.08f, -6.92f, 134.08f, 134.67f, -6.92f, -5.42f},
      {28, 37, K::Ring, 105.25f, -1.92f, 105.25f, 106.75f, -3.00f, -1.50f},
      {38, 41, K::Ring, 107.67f, -3.08f, 107.67f, 108.33f, -3.17f, -2.50f},
      {42, 43, K::Stroke, 113.00f, -7.00f, 113.00f, 114.00f, -7.00f, -7.00f, Vertex{114.00f, -7.00f}},
      {44, 114, K::Ring, 108.92f, 1.00f, 108.92f, 119.25f, -4.08f, 7.00f},
      // Sulawesi, the Moluccas and New Guinea
      {115, 192, K::Ring, 118.83f, -2.83f, 118.83f, 125.25f, -5.67f, 1.75f},
      {193, 210, K::Ring, 127.33f, 1.08f, 127.33f, 128.67f, -0.92f, 2.17f},
      {211, 216, K::Ring, 126.00f, -3.25f, 126.00f, 127.17f, -3.83f, -3.08f},
      {217, 228, K::Ring, 127.92f, -3.17f, 127.92f, 130.75f, -3.83f, -2.75f},
      {229, 229, K::Stroke, 124.50f, -1.75f, 124.50f, 125.25f, -1.75f, -1.75f, Vertex{125.25f, -1.75f}},
      {230, 232, K::Ring, 127.33f, -1.67f, 127.33f, 128.17f, -1.67f, -1.33f},
      {233, 236, K::Ring, 130.33f, -0.17f, 130.33f, 131.25f, -0.42f, 0.00f},
      {237, 240, K::Ring, 135.33f, -0.67f, 135.33f, 136.25f, -1.17f, -0.67f},
      {241, 360, K::Ring, 130.83f, -1.33f, 130.83f, 150.75f, -10.67f, -0.33f},
      // the Philippines
      {361, 405, K::Ring, 119.83f, 16.25f, 119.83f, 124.17f, 12.83f, 18.58f},
      {406, 418, K::Ring, 117.25f, 8.42f, 117.25f, 119.67f, 8.42f, 11.25f},
      {419, 426, K::Ring, 120.42f, 13.42f, 120.42f, 121.58f, 12.17f, 13.42f},
      {427, 442, K::Ring, 124.33f, 12.50f, 124.33f, 125.67f, 10.17f, 12.50f},
      {443, 469, K::Ring, 121.92f, 10.50f, 121.92f, 124.50f, 9.00f, 11.83f},
      {470, 511, K::Ring, 122.00f, 7.17f, 122.00f, 126.58f, 5.58f, 9.75f},
      // Melanesia, the Pacific islands and Hawaii
      {512, 532, K::Ring, 148.25f, -5.50f, 148.25f, 152.42f, -6.25f, -4.17f},
      {533, 533, K::Stroke, 146.67f, -2.08f, 146.67f, 147.17f, -2.08f, -2.08f, Vertex{147.17f, -2.08f}},
      {534, 543, K::Stroke, 150.83f, -2.58f, 150.83f, 153.17f, -4.83f, -2.58f, Vertex{151.42f, -3.00f}},
      {544, 550, K::Ring, 154.67f, -5.42f, 154.67f, 156.00f, -6.83f, -5.42f},
      {551, 552, K::Stroke, 156.33f, -6.58f, 156.33f, 157.33f, -7.25f, -6.58f, Vertex{157.33f, -7.25f}},
      {553, 553, K::Stroke, 157.25f, -8.00f, 157.25f, 157.83f, -8.50f, -8.00f, Vertex{157.83f, -8.50f}},
      {554, 556, K::Stroke, 158.50f, -7.50f, 158.50f, 159.67f, -8.33f, -7.50f, Vertex{159.67f, -8.33f}},
      {557, 559, K::Stroke, 160.67f, -8.33f, 160.67f, 161.50f, -9.67f, -8.33f, Vertex{161.50f, -9.67f}},
      {560, 566, K::Ring, 159.50f, -9.25f, 159.42f, 160.83f, -9.92f, -9.25f},
      {567, 570, K::Ring, 161.25f, -10.17f, 161.25f, 162.33f, -10.75f, -10.17f},
      {571, 575, K::Stroke, 166.75f, -14.75f, 166.75f, 167.33f, -15.67f, -14.75f, Vertex{166.83f, -15.25f}},
      {576, 578, K::Ring, 167.33f, -15.92f, 167.33f, 167.92f, -16.50f, -15.92f},
      {579, 592, K::Ring, 164.25f, -20.25f, 164.25f, 167.17f, -22.33f, -20.25f},
      {593, 596, K::Ring, -176.83f, -43.77f, -176.83f, -176.17f, -44.17f, -43.77f},
      {597, 604, K::Ring, 177.33f, -18.00f, 177.33f, 178.67f, -18.17f, -17.33f},
      {605, 611, K::Ring, 178.58f, -16.58f, 178.58f, 179.92f, -16.92f, -16.17f},
      {612, 619, K::Ring, -172.92f, -13.42f, -172.92f, -171.33f, -14.00f, -13.42f},
      {620, 623, K::Ring, -149.58f, -17.47f, -149.58f, -149.17f, -17.83f, -17.47f},
      {624, 624, K::Stroke, -160.23f, 21.83f, -160.23f, -160.10f, 21.83f, 21.98f, Vertex{-160.10f, 21.98f}},
      {625, 629, K::Ring, -159.82f, 22.03f, -159.82f, -159.30f, 21.90f, 22.22f},
      {630, 633, K::Ring, -158.28f, 21.58f, -158.28f, -157.67f, 21.30f, 21.72f},
      {634, 634, K::Stroke, -157.22f, 21.13f, -157.22f, -156.80f, 21.13f, 21.13f, Vertex{-156.80f, 21.13f}},
      {635, 641, K::Ring, -156.68f, 20.95f, -156.68f, -155.98f, 20.57f, 20.97f},
      {642, 655, K::Ring, -155.88f, 20.27f, -156.05f, -154.80f, 18.93f, 20.27f},
  };
  b.rows = {
      // the first and last segments of each run
      {1, {123.50f, -10.33f, 124.00f, -10.25f}},
      {114, {109.08f, 1.58f, 108.92f, 1.00f}},
      {115, {118.83f, -2.83f, 119.00f, -3.50f}},
      {360, {131.25f, -0.83f, 130.83f, -1.33f}},
      {361, {119.83f, 16.25f, 119.92f, 15.67f}},
      {511, {122.08f, 7.75f, 122.00f, 7.17f}},
      {512, {148.25f, -5.50f, 148.33f, -5.75f}},
      {655, {-155.63f, 20.15f, -155.88f, 20.27f}},
      // Madura, two segments along one parallel
      {42, {113.00f, -7.00f, 113.50f, -7.00f}},
      {43, {113.50f, -7.00f, 114.00f, -7.00f}},
      // Borneo's west coast crosses the equator due south
      {46, {109.25f, 0.08f, 109.25f, -0.42f}},
      // Taliabu
      {229, {124.50f, -1.75f, 125.25f, -1.75f}},
      // Samar to Leyte, and Leyte along Samar's south coast
      {429, {125.00f, 11.75f, 124.83f, 11.33f}},
      {437, {125.00f, 11.08f, 125.67f, 11.08f}},
      // the six crossings of the ring of Panay, Negros, Cebu and Bohol
      {444, {122.50f, 10.58f, 122.83f, 10.42f}},
      {451, {123.17f, 9.75f, 123.50f, 9.58f}},
      {452, {123.50f, 9.58f, 123.75f, 9.92f}},
      {457, {124.00f, 10.17f, 124.00f, 10.58f}},
      {460, {123.83f, 10.67f, 123.42f, 10.42f}},
      {463, {123.08f, 10.92f, 123.17f, 11.50f}},
      // New Britain's north coast between its two northernmost vertices
      {524, {152.25f, -4.17f, 151.50f, -4.17f}},
      // Manus, New Georgia, Niihau and Molokai, one segment each
      {533, {146.67f, -2.08f, 147.17f, -2.08f}},
      {553, {157.25f, -8.00f, 157.83f, -8.50f}},
      {624, {-160.23f, 21.83f, -160.10f, 21.98f}},
      {634, {-157.22f, 21.13f, -156.80f, 21.13f}},
      // New Ireland's single line; Bougainville's longest segment
      {534, {150.83f, -2.58f, 151.42f, -3.00f}},
      {549, {155.58f, -6.17f, 155.08f, -5.50f}},
      // Espiritu Santo: the line and the loop back onto its end
      {571, {166.75f, -14.75f, 166.83f, -15.25f}},
      {572, {166.83f, -15.25f, 166.83f, -15.67f}},
      {573, {166.83f, -15.67f, 167.33f, -15.50f}},
      {574, {167.33f, -15.50f, 167.17f, -15.00f}},
      {575, {167.17f, -15.00f, 166.83f, -15.25f}},
      // New Caledonia's south-eastern end
      {585, {166.67f, -22.33f, 167.17f, -22.33f}},
  };
  b.landmarks = {
      // Timor's eastern tip; the Aru Islands' easternmost vertex
      {9, false, 127.25f, -8.33f},
      {24, false, 134.67f, -5.92f},
      // Bangka's vertex on Sumatra
      {31, false, 105.92f, -2.67f},
      // Borneo
      {46, false, 109.25f, 0.08f},
      {46, true, 109.25f, -0.42f},
      {52, false, 110.33f, -2.92f},
      {63, false, 114.75f, -4.08f},
      {66, false, 116.17f, -3.42f},
      {73, false, 117.50f, 0.00f},
      {77, false, 119.00f, 0.92f},
      {89, false, 119.25f, 5.17f},
      {95, false, 117.00f, 7.00f},
      {100, false, 115.42f, 4.92f},
      {110, false, 111.08f, 1.58f},
      {113, false, 109.50f, 2.00f},
      // Sulawesi
      {121, false, 119.50f, -5.58f},
      {123, false, 120.42f, -5.50f},
      {128, false, 120.25f, -3.00f},
      {136, false, 122.00f, -4.83f},
      {139, false, 122.67f, -5.67f},
      {143, false, 122.50f, -3.83f},
      {148, false, 121.50f, -1.92f},
      {152, false, 123.50f, -0.92f},
      {158, false, 120.67f, -1.33f},
      {173, false, 125.25f, 1.50f},
      {174, false, 125.00f, 1.75f},
      {183, false, 120.92f, 1.33f},
      // Halmahera's four arms, and its vertex on the equator
      {198, false, 128.42f, -0.92f},
      {200, false, 127.92f, 0.00f},
      {202, false, 128.50f, 0.50f},
      {204, false, 128.67f, 1.08f},
      {205, false, 128.67f, 1.58f},
      {208, false, 128.00f, 2.17f},
      // Waigeo's vertex on the equator
      {236, false, 130.75f, 0.00f},
      // New Guinea
      {248, false, 133.83f, -2.00f},
      {253, false, 131.92f, -2.83f},
      {274, false, 137.67f, -8.33f},
      {290, false, 144.17f, -7.50f},
      {291, false, 144.67f, -7.50f},
      {304, false, 150.00f, -10.67f},
      {306, false, 150.75f, -10.17f},
      {318, false, 147.00f, -6.83f},
      {320, false, 147.83f, -6.67f},
      {342, false, 137.92f, -1.42f},
      {348, false, 135.58f, -3.33f},
      {349, false, 135.17f, -3.33f},
      {357, false, 132.83f, -0.33f},
      {358, false, 132.17f, -0.33f},
      // Luzon
      {365, false, 120.58f, 14.42f},
      {367, false, 121.00f, 14.50f},
      {373, false, 122.67f, 13.08f},
      {378, false, 123.83f, 12.83f},
      {379, false, 124.17f, 12.92f},
      {390, false, 121.58f, 15.75f},
      {396, false, 122.33f, 18.50f},
      {399, false, 121.08f, 18.58f},
      {400, false, 120.67f, 18.50f},
      {405, false, 120.33f, 16.08f},
      // Palawan
      {412, false, 119.67f, 10.50f},
      {413, false, 119.50f, 11.25f},
      // Mindoro
      {422, false, 121.17f, 12.17f},
      {423, false, 121.58f, 12.50f},
      {424, false, 121.58f, 13.00f},
      // Samar and Leyte
      {430, false, 124.83f, 11.33f},
      {434, false, 124.75f, 10.17f},
      {435, false, 125.25f, 10.25f},
      {438, false, 125.67f, 11.08f},
      {441, false, 125.25f, 12.50f},
      // Panay, Negros, Cebu and Bohol
      {445, false, 122.83f, 10.42f},
      {449, false, 123.00f, 9.00f},
      {453, false, 123.75f, 9.92f},
      {455, false, 124.50f, 9.67f},
      {456, false, 124.50f, 10.08f},
      {459, false, 124.00f, 11.08f},
      {461, false, 123.42f, 10.42f},
      {464, false, 123.17f, 11.50f},
      {467, false, 121.92f, 11.83f},
      // Mindanao
      {471, false, 122.08f, 6.83f},
      {474, false, 122.83f, 7.75f},
      {479, false, 124.25f, 7.33f},
      {485, false, 125.42f, 5.58f},
      {490, false, 125.75f, 7.33f},
      {492, false, 126.17f, 6.33f},
      {494, false, 126.58f, 7.25f},
      {495, false, 126.58f, 7.67f},
      {499, false, 125.42f, 9.75f},
      {503, false, 124.67f, 8.50f},
      {505, false, 123.92f, 8.08f},
      {507, false, 123.50f, 8.67f},
      // New Britain: the south coast on -6.25, the easternmost and the two
      // northernmost vertices
      {515, true, 149.67f, -6.25f},
      {517, true, 150.67f, -6.25f},
      {522, true, 152.42f, -4.67f},
      {523, true, 152.25f, -4.17f},
      {524, true, 151.50f, -4.17f},
      // New Ireland: where the two coasts meet, twice, the southern tip, the
      // easternmost vertex and the end of the loop
      {536, true, 152.33f, -3.50f},
      {538, true, 152.92f, -4.83f},
      {539, true, 153.17f, -4.33f},
      {541, true, 152.33f, -3.50f},
      {543, true, 151.42f, -3.00f},
      // New Caledonia's south-eastern end
      {584, true, 166.67f, -22.33f},
      {585, true, 167.17f, -22.33f},
      // Chatham Island's southernmost vertex; Vanua Levu's easternmost
      {595, false, -176.58f, -44.17f},
      {608, false, 179.92f, -16.67f},
      // Samoa's two passes through the strait between its islands
      {613, true, -172.13f, -13.75f},
      {617, true, -172.13f, -13.75f},
      // Kauai's two northernmost vertices
      {628, false, -159.30f, 22.22f},
      {629, false, -159.58f, 22.22f},
      // the island of Hawaii
      {643, true, -156.05f, 19.77f},
      {646, true, -155.65f, 18.93f},
      {650, true, -154.80f, 19.52f},
  };
  b.extremes = {
      // the block's extremes: Chatham Island to the west and south, Vanua
      // Levu to the east
      {0, Side::West, {593, false, -176.83f, -43.77f}},
      {0, Side::East, {608, false, 179.92f, -16.67f}},
      {0, Side::South, {595, false, -176.58f, -44.17f}},
      // Timor's eastern tip
      {1, Side::East, {9, false, 127.25f, -8.33f}},
      // Borneo
      {7, Side::West, {44, false, 108.92f, 1.00f}},
      {7, Side::South, {63, false, 114.75f, -4.08f}},
      {7, Side::East, {89, false, 119.25f, 5.17f}},
      {7, Side::North, {95, false, 117.00f, 7.00f}},
      // Sulawesi
      {8, Side::West, {115, false, 118.83f, -2.83f}},
      {8, Side::South, {139, false, 122.67f, -5.67f}},
      {8, Side::East, {173, false, 125.25f, 1.50f}},
      {8, Side::North, {174, false, 125.00f, 1.75f}},
      // Halmahera
      {9, Side::South, {198, false, 128.42f, -0.92f}},
      {9, Side::North, {208, false, 128.00f, 2.17f}},
      // New Guinea
      {16, Side::West, {241, false, 130.83f, -1.33f}},
      {16, Side::South, {304, false, 150.00f, -10.67f}},
      {16, Side::East, {306, false, 150.75f, -10.17f}},
      // Luzon
      {17, Side::West, {361, false, 119.83f, 16.25f}},
      {17, Side::South, {378, false, 123.83f, 12.83f}},
      {17, Side::East, {379, false, 124.17f, 12.92f}},
      {17, Side::North, {399, false, 121.08f, 18.58f}},
      // Palawan
      {18, Side::West, {406, false, 117.25f, 8.42f}},
      {18, Side::South, {406, false, 117.25f, 8.42f}},
      {18, Side::East, {412, false, 119.67f, 10.50f}},
      {18, Side::North, {413, false, 119.50f, 11.25f}},
      // Mindoro's southern tip
      {19, Side::South, {422, false, 121.17f, 12.17f}},
      // Samar and Leyte
      {20, Side::South, {434, false, 124.75f, 10.17f}},
      {20, Side::East, {438, false, 125.67f, 11.08f}},
      // Panay, Negros, Cebu and Bohol
      {21, Side::South, {449, false, 123.00f, 9.00f}},
      {21, Side::North, {467, false, 121.92f, 11.83f}},
      // Mindanao
      {22, Side::West, {470, false, 122.00f, 7.17f}},
      {22, Side::South, {485, false, 125.42f, 5.58f}},
      {22, Side::North, {499, false, 125.42f, 9.75f}},
      // New Britain's easternmost vertex
      {23, Side::East, {522, true, 152.42f, -4.67f}},
      // New Ireland's southern tip and easternmost vertex
      {25, Side::South, {538, true, 152.92f, -4.83f}},
      {25, Side::East, {539, true, 153.17f, -4.33f}},
      // the island of Hawaii
      {46, Side::West, {643, true, -156.05f, 19.77f}},
      {46, Side::South, {646, true, -155.65f, 18.93f}},
      {46, Side::East, {650, true, -154.80f, 19.52f}},
  };
  // New Ireland's single line runs into a loop that ends on the line's end,
  // pinched where the two coasts meet; Espiritu Santo's loop likewise; every
  // lobe counter-clockwise
  b.loops = {{.from = 535, .to = 543, .x = 151.42f, .y = -3.00f, .turn = Turn::CounterClockwise},
             {.from = 572, .to = 575, .x = 166.83f, .y = -15.25f, .turn = Turn::CounterClockwise}};
  b.twice = {{25, 152.33f, -3.50f}, {39, -172.13f, -13.75f}};

  // ---- resolution
  b.grid = {{.span = {1, 592}}, {.span = {597, 611}}};
  b.offGridCounts = {
      {.span = {1, 655}, .values = 129},
      {.span = {512, 655}, .values = 129},
      // Chatham Island, Samoa and Tahiti: 10 of 16, 26 of 32, 10 of 16 on the grid
      {.span = {593, 596}, .values = 6},
      {.span = {612, 619}, .values = 6},
      {.span = {620, 623}, .values = 6},
      // the six Hawaiian chains: 17 of 128 on the grid
      {.span = {624, 655}, .values = 111},
  };
  b.onGridShares = {{.span = {1, 655}, .percent = "95.1"}, {.span = {512, 655}, .percent = "77.6"}};
  b.remainders = {{.span = {624, 655}, .remainders = {0, 1, 2, 3, 4}}};

  // ---- lengths
  b.lengthRanges = {
      {.span = {1, 114}, .min = "0.34", .max = "0.82"},
      {.span = {115, 360}, .min = "0.30", .minAt = {252}, .max = "0.85", .maxAt = {220}},
      {.span = {361, 511}, .min = "0.26", .minAt = {465}, .max = "0.82", .maxAt = {413}},
      {.span = {512, 655}, .min = "0.20", .minAt = {624}, .max = "0.84", .maxAt = {549}},
      // the Hawaiian chains, and the rest of the last run
      {.span = {624, 655}, .min = "0.20", .max = "0.52"},
      {.span = {512, 623}, .min = "0.26", .max = "0.84"},
  };
  b.medians = {
      {.span = {1, 655}, .value = "0.51"},  {.span = {1, 114}, .value = "0.53"},
      {.span = {115, 360}, .value = "0.52"}, {.span = {361, 511}, .value = "0.48"},
      {.span = {512, 655}, .value = "0.47"}, {.span = {624, 655}, .value = "0.27"},
      {.span = {512, 623}, .value = "0.51"},
  };
  // the last run's widest steps in longitude
  b.steps = {{.span = {512, 655}, .axis = Axis::Lon, .max = "0.75", .at = {524, 566, 570}}};
  b.axisParallel = {{.span = {115, 360}, .eastWest = 29, .northSouth = 13},
                    {.span = {361, 511}, .eastWest = 5, .northSouth = 16}};
  b.due = {
      {.pos = 42, .heading = Heading::East, .along = -7.00f},
      {.pos = 43, .heading = Heading::East, .along = -7.00f},
      {.pos = 46, .heading = Heading::South, .along = 109.25f},
      {.pos = 100, .heading = Heading::West, .along = 4.92f},
      {.pos = 204, .heading = Heading::North, .along = 128.67f},
      {.pos = 229, .heading = Heading::East, .along = -1.75f},
      {.pos = 290, .heading = Heading::East, .along = -7.50f},
      {.pos = 348, .heading = Heading::West, .along = -3.33f},
      {.pos = 357, .heading = Heading::West, .along = -0.33f},
      {.pos = 423, .heading = Heading::North, .along = 121.58f},
      {.pos = 426, .heading = Heading::West, .along = 13.42f},
      {.pos = 437, .heading = Heading::East, .along = 11.08f},
      {.pos = 455, .heading = Heading::North, .along = 124.50f},
      {.pos = 457, .heading = Heading::North, .along = 124.00f},
      {.pos = 458, .heading = Heading::North, .along = 124.00f},
      {.pos = 494, .heading = Heading::North, .along = 126.58f},
      {.pos = 516, .heading = Heading::East, .along = -6.25f},
      {.pos = 517, .heading = Heading::East, .along = -6.25f},
      {.pos = 524, .heading = Heading::West, .along = -4.17f},
      {.pos = 533, .heading = Heading::East, .along = -2.08f},
      {.pos = 572, .heading = Heading::South, .along = 166.83f},
      {.pos = 585, .heading = Heading::East, .along = -22.33f},
      {.pos = 628, .heading = Heading::West, .along = 22.22f},
      {.pos = 634, .heading = Heading::East, .along = 21.13f},
  };
  b.headings = {
      // Timor: east along the south coast to the eastern tip, back west along
      // the north coast
      {.span = {1, 8}, .heading = Heading::East},
      {.span = {9, 17}, .heading = Heading::West},
      // Luzon closes west along the southern shore of Lingayen Gulf
      {.span = {405, 405}, .heading = Heading::West},
      // Palawan: north-east along the south-east coast, south-west back along
      // the north-west coast from the northern tip
      {.span = {406, 411}, .heading = Heading::East},
      {.span = {406, 411}, .heading = Heading::North},
      {.span = {413, 418}, .heading = Heading::West},
      {.span = {413, 418}, .heading = Heading::South},
      // Mindoro: south down the west coast to the southern tip, north up the
      // east coast, west along the north coast
      {.span = {419, 421}, .heading = Heading::South},
      {.span = {422, 423}, .heading = Heading::North},
      {.span = {425, 426}, .heading = Heading::West},
      // Samar and Leyte: east to Leyte's south-east corner, north along its
      // east coast; north along Samar's east coast, west along its north coast
      {.span = {434, 434}, .heading = Heading::East},
      {.span = {435, 436}, .heading = Heading::North},
      {.span = {438, 440}, .heading = Heading::North},
      {.span = {441, 442}, .heading = Heading::West},
  };

  // ---- vertices
  // no chain shares a vertex with another; only New Ireland, Espiritu Santo
  // and Samoa come back to vertices of their own
  b.uniqueVertices = {
      {.span = {1, 655},
       .twice = {{152.33f, -3.50f}, {151.42f, -3.00f}, {166.83f, -15.25f}, {-172.13f, -13.75f}}},
  };
  b.vertexCounts = {
      {.span = {1, 655}, .positions = 666},
      {.span = {1, 114}, .positions = 115},
      {.span = {115, 360}, .positions = 247, .distinct = 247},
      {.span = {361, 511}, .positions = 151, .distinct = 151},
  };
  b.extremeSets = {
      // the block's northernmost vertices, on Kauai
      {.span = {1, 655}, .side = Side::North, .points = {{-159.30f, 22.22f}, {-159.58f, 22.22f}}},
      // the first run: Bangka, the Aru Islands, Timor, Borneo
      {.span = {1, 114}, .side = Side::West, .points = {{105.25f, -1.92f}}},
      {.span = {1, 114}, .side = Side::East, .points = {{134.67f, -5.92f}}},
      {.span = {1, 114}, .side = Side::South, .points = {{123.50f, -10.33f}}},
      {.span = {1, 114}, .side = Side::North, .points = {{117.00f, 7.00f}}},
      // Yamdena and the Aru Islands run north-east from their south-western
      // vertex
      {.span = {18, 18}, .side = Side::West, .points = {{131.17f, -7.92f}}},
      {.span = {18, 18}, .side = Side::South, .points = {{131.17f, -7.92f}}},
      {.span = {22, 22}, .side = Side::West, .points = {{134.08f, -6.92f}}},
      {.span = {22, 22}, .side = Side::South, .points = {{134.08f, -6.92f}}},
      // the second run: Sulawesi, New Guinea, Halmahera
      {.span = {115, 360}, .side = Side::West, .points = {{118.83f, -2.83f}}},
      {.span = {115, 360}, .side = Side::East, .points = {{150.75f, -10.17f}}},
      {.span = {115, 360}, .side = Side::South, .points = {{150.00f, -10.67f}}},
      {.span = {115, 360}, .side = Side::North, .points = {{128.00f, 2.17f}}},
      // Halmahera's north-eastern arm
      {.span = {193, 210}, .side = Side::East, .points = {{128.67f, 1.08f}, {128.67f, 1.58f}}},
      // New Guinea's northernmost latitude, on the Bird's Head; the ring
      // leaves its westernmost vertex eastward
      {.span = {241, 360}, .side = Side::North, .points = {{132.83f, -0.33f}, {132.17f, -0.33f}}},
      {.span = {241, 241}, .side = Side::West, .points = {{130.83f, -1.33f}}},
      // the third run: Palawan, Mindanao, Luzon
      {.span = {361, 511}, .side = Side::West, .points = {{117.25f, 8.42f}}},
      {.span = {361, 511}, .side = Side::East, .points = {{126.58f, 7.25f}, {126.58f, 7.67f}}},
      {.span = {361, 511}, .side = Side::South, .points = {{125.42f, 5.58f}}},
      {.span = {361, 511}, .side = Side::North, .points = {{121.08f, 18.58f}}},
      // Mindoro's east coast; Samar's north coast; the ties of chain 21;
      // Mindanao's Pacific coast
      {.span = {419, 426}, .side = Side::East, .points = {{121.58f, 12.50f}, {121.58f, 13.00f}}},
      {.span = {427, 442}, .side = Side::North, .points = {{124.33f, 12.50f}, {125.25f, 12.50f}}},
      {.span = {443, 469}, .side = Side::West, .points = {{121.92f, 10.50f}, {121.92f, 11.83f}}},
      {.span = {443, 469}, .side = Side::East, .points = {{124.50f, 9.67f}, {124.50f, 10.08f}}},
      {.span = {470, 511}, .side = Side::East, .points = {{126.58f, 7.25f}, {126.58f, 7.67f}}},
      // New Britain's two northernmost vertices
      {.span = {512, 532}, .side = Side::North, .points = {{152.25f, -4.17f}, {151.50f, -4.17f}}},
      // the last run reaches the block's extremes
      {.span = {512, 655}, .side = Side::West, .points = {{-176.83f, -43.77f}}},
      {.span = {512, 655}, .side = Side::East, .points = {{179.92f, -16.67f}}},
      {.span = {512, 655}, .side = Side::South, .points = {{-176.58f, -44.17f}}},
      {.span = {512, 655}, .side = Side::North, .points = {{-159.30f, 22.22f}, {-159.58f, 22.22f}}},
      // every ring of the last run leaves its start southward
      {.span = {512, 512}, .side = Side::North, .points = {{148.25f, -5.50f}}},
      {.span = {544, 544}, .side = Side::North, .points = {{154.67f, -5.42f}}},
      {.span = {560, 560}, .side = Side::North, .points = {{159.50f, -9.25f}}},
      {.span = {567, 567}, .side = Side::North, .points = {{161.25f, -10.17f}}},
      {.span = {576, 576}, .side = Side::North, .points = {{167.33f, -15.92f}}},
      {.span = {579, 579}, .side = Side::North, .points = {{164.25f, -20.25f}}},
      {.span = {593, 593}, .side = Side::North, .points = {{-176.83f, -43.77f}}},
      {.span = {597, 597}, .side = Side::North, .points = {{177.33f, -18.00f}}},
      {.span = {605, 605}, .side = Side::North, .points = {{178.58f, -16.58f}}},
      {.span = {612, 612}, .side = Side::North, .points = {{-172.92f, -13.42f}}},
      {.span = {620, 620}, .side = Side::North, .points = {{-149.58f, -17.47f}}},
      {.span = {625, 625}, .side = Side::North, .points = {{-159.82f, 22.03f}}},
      {.span = {630, 630}, .side = Side::North, .points = {{-158.28f, 21.58f}}},
      {.span = {635, 635}, .side = Side::North, .points = {{-156.68f, 20.95f}}},
      {.span = {642, 642}, .side = Side::North, .points = {{-155.88f, 20.27f}}},
  };
  // every chain but Guadalcanal and the island of Hawaii begins at its
  // westernmost vertex, which in the last run no other vertex of the chain
  // ties; those two begin at their northernmost
  b.startRules = {
      {.span = {1, 655},
       .rule = StartAt::Westernmost,
       .exceptions = {{.first = 560, .rule = StartAt::Northernmost}, {.first = 642, .rule = StartAt::Northernmost}}},
      {.span = {512, 655},
       .rule = StartAt::WesternmostOnly,
       .exceptions = {{.first = 560, .rule = StartAt::Northernmost}, {.first = 642, .rule = StartAt::Northernmost}}},
  };
  b.inside = {
      // the strait between Samar and Leyte lies inside their ring
      {.point = {125.00f, 11.25f}, .rings = {427, 442}},
      // Guimaras, the middle of the strait between Negros and Cebu, the
      // waters between Panay and Negros and between Cebu and Bohol lie
      // inside the ring of the four islands
      {.point = {122.67f, 10.58f}, .rings = {443, 469}},
      {.point = {123.33f, 10.00f}, .rings = {443, 469}},
      {.point = {122.83f, 10.75f}, .rings = {443, 469}},
      {.point = {123.67f, 9.92f}, .rings = {443, 469}},
      // the Camotes Sea, the Visayan Sea and the two ends of the strait
      // between Negros and Cebu lie outside every ring of the Philippines
      {.point = {124.33f, 10.42f}, .rings = {361, 511}, .inside = false},
      {.point = {123.58f, 11.25f}, .rings = {361, 511}, .inside = false},
      {.point = {123.58f, 10.67f}, .rings = {361, 511}, .inside = false},
      {.point = {123.33f, 9.58f}, .rings = {361, 511}, .inside = false},
      // islands drawn nowhere: Peleng, Sangihe, Talaud, Morotai, Bacan, Ambon,
      // Misool, Yapen
      {.point = {123.15f, -1.40f}, .rings = {1, 655}, .inside = false},
      {.point = {125.50f, 3.55f}, .rings = {1, 655}, .inside = false},
      {.point = {126.80f, 4.05f}, .rings = {1, 655}, .inside = false},
      {.point = {128.40f, 2.30f}, .rings = {1, 655}, .inside = false},
      {.point = {127.50f, -0.65f}, .rings = {1, 655}, .inside = false},
      {.point = {128.10f, -3.68f}, .rings = {1, 655}, .inside = false},
      {.point = {130.00f, -1.90f}, .rings = {1, 655}, .inside = false},
      {.point = {136.20f, -1.75f}, .rings = {1, 655}, .inside = false},
      // and in the Philippines: Masbate, Marinduque, Catanduanes, Siquijor,
      // Camiguin, Basilan, Jolo in the Sulu Archipelago, Calayan of the
      // Babuyan Islands, Batan of the Batanes
      {.point = {123.55f, 12.20f}, .rings = {1, 655}, .inside = false},
      {.point = {121.95f, 13.40f}, .rings = {1, 655}, .inside = false},
      {.point = {124.25f, 13.75f}, .rings = {1, 655}, .inside = false},
      {.point = {123.55f, 9.18f}, .rings = {1, 655}, .inside = false},
      {.point = {124.72f, 9.17f}, .rings = {1, 655}, .inside = false},
      {.point = {122.00f, 6.55f}, .rings = {1, 655}, .inside = false},
      {.point = {121.05f, 6.00f}, .rings = {1, 655}, .inside = false},
      {.point = {121.45f, 19.35f}, .rings = {1, 655}, .inside = false},
      {.point = {121.95f, 20.45f}, .rings = {1, 655}, .inside = false},
  };
  // Borneo's west coast crosses the equator on segment 46; its east coast
  // meets it at vertex 73
  b.lineCrossings = {
      {.span = {44, 114}, .axis = Axis::Lat, .value = 0.00f, .crossing = {46}, .onStarts = {73}},
      // on the equator only Halmahera's (127.92, 0.00) and Waigeo's
      // (130.75, 0.00); Sulawesi and Halmahera cross it between vertices
      {.span = {115, 360}, .axis = Axis::Lat, .value = 0.00f, .crossing = {160, 186, 195}, .onEnds = {199, 235}},
  };
  return b;
}

}  // namespace kes::outline_check
