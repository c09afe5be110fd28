// The facts that span blocks: the whole table's size and chains, where a
// chain runs on across a block's end, the chains that cross block
// boundaries, the vertices that blocks share, and clearances between blocks.
// Each is checked once the blocks it names are built.

#include "support_block_facts.h"

namespace kes::outline_check {

const TableFacts& FactsAcrossBlocks() {
  static const TableFacts facts = [] {
    TableFacts t;
    t.segments = 7961;
    t.forms = {.rings = 194, .pieces = 6, .strokes = 39};
    // a block boundary falls inside a chain between blocks 1 and 2, 2 and 3,
    // 3 and 4, 5 and 6, 6 and 7, 7 and 8, 8 and 9, and 9 and 10; blocks 4,
    // 10 and 11 end with a closed ring
    t.chainRunsOn = {true, true, true, false, true, true, true, true, true, false, false};
    t.chains = {
        // the mainland ring of the Americas, 1,465 segments
        {.first = {.block = 1, .pos = 588}, .last = {.block = 3, .pos = 676, .atEnd = true}, .segments = 1465},
        // Great Bear Lake, 25 segments
        {.first = {.block = 3, .pos = 677}, .last = {.block = 4, .pos = 5, .atEnd = true}, .segments = 25},
        // Greenland, 185 records
        {.first = {.block = 5, .pos = 529}, .last = {.block = 6, .pos = 81, .atEnd = true}, .segments = 185},
        // the Afro-Eurasian mainland: from the equator to the meridian in the
        // Gulf of Anadyr, and from the meridian in the Chukchi Sea back to
        // the equator (199 segments in block 7, 700 in block 8, 116 in block 9)
        {.first = {.block = 6, .pos = 122},
         .last = {.block = 7, .pos = 468, .atEnd = true},
         .segments = 571 + 468,
         .ring = false},
        {.first = {.block = 7, .pos = 498},
         .last = {.block = 9, .pos = 116, .atEnd = true},
         .segments = 199 + 700 + 116,
         .ring = false},
        // Shikoku, 15 segments
        {.first = {.block = 9, .pos = 647}, .last = {.block = 10, .pos = 13, .atEnd = true}, .segments = 15},
    };
    t.shared = {
        // where the mainland's last piece comes back to its first
        {.point = {9.33f, 0.00f}, .at = {{.block = 6, .pos = 122}, {.block = 9, .pos = 116, .atEnd = true}}},
        // Bangka touches Sumatra
        {.point = {105.92f, -2.67f}, .at = {{.block = 11, .pos = 525}, {.block = 12, .pos = 31}}},
        // Honshu touches Kyushu on the Kanmon Strait
        {.point = {130.92f, 33.92f}, .at = {{.block = 9, .pos = 643, .atEnd = true}, {.block = 10, .pos = 14, .atEnd = true}}},
        // the Peloponnese touches the mainland at the western narrows of the
        // Gulf of Corinth
        {.point = {21.83f, 38.25f}, .at = {{.block = 8, .pos = 513, .atEnd = true}, {.block = 10, .pos = 612, .atEnd = true}}},
    };
    t.meridianRings = {
        // the mainland, taken over blocks 6 to 9 and closed across the
        // meridian, runs counter-clockwise
        {.pieces = {{.block = 6, .span = {122, 692}}, {.block = 7}, {.block = 8}, {.block = 9, .span = {1, 116}}}},
    };
    t.clearances = {
        // Vancouver Island comes within 0.15 of the mainland coast of block 3
        {.a = {.block = 5, .span = {510, 528}}, .b = {.block = 3}, .distance = "0.15", .compare = Compare::Is},
        // block 5's chains keep 0.15 from their neighbours in other blocks
        {.a = {.block = 5}, .b = {.block = 3}, .distance = "0.15"},
        {.a = {.block = 5}, .b = {.block = 4}, .distance = "0.15"},
        {.a = {.block = 5, .span = {1, 528}}, .b = {.block = 6}, .distance = "0.15"},
        // Chiloe Island lies less than 0.2 from block 2's segment 10
        {.a = {.block = 4, .span = {228, 236}}, .b = {.block = 2, .span = {10, 10}}, .distance = "0.2",
         .compare = Compare::Below},
        // Tierra del Fuego lies 0.11 from the mainland at the First Narrows
        {.a = {.block = 4, .span = {237, 286}}, .b = {.block = 2}, .distance = "0.11", .compare = Compare::Is},
        {.a = {.block = 4, .span = {237, 286}}, .b = {.block = 2, .span = {82, 89}}, .distance = "0.11",
         .compare = Compare::Is},
        // the narrowest crossing of the isthmus of Panama: from the end of
        // block 2's segment 379 to Panama City on block 3's Pacific coast
        {.a = {.block = 2, .span = {371, 397}}, .b = {.block = 3, .span = {637, 657}}, .distance = "0.41",
         .compare = Compare::Is},
        // Long Island comes within 0.04 of the mainland coast
        {.a = {.block = 4, .span = {476, 483}}, .b = {.block = 2}, .distance = "0.04", .compare = Compare::Is},
        // Sicily's north-east corner lies 0.03 from the Calabrian coast
        {.a = {.block = 10, .span = {584, 599}}, .b = {.block = 8}, .distance = "0.03", .compare = Compare::Is},
        // at the isthmus of Corinth the Peloponnese stays 0.19 from the
        // mainland, whose segment 516 leaves the Gulf of Corinth there
        {.a = {.block = 10, .span = {600, 612}}, .b = {.block = 8, .span = {516, 516}}, .distance = "0.19",
         .compare = Compare::Is},
        // the Black Sea lies a quarter of a degree from the Sea of Marmara
        {.a = {.block = 9, .span = {193, 263}}, .b = {.block = 8, .span = {542, 552}}, .distance = "0.25",
         .compare = Compare::Is},
    };
    return t;
  }();
  return facts;
}

}  // namespace kes::outline_check
